#include "game/core/progress/data_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/settings_store.h"
#include "engine/io/utc_stamp.h"
#include "game/core/lifetime/global_control.h"
#include "game/core/progress/game_data_json.h"

namespace game {

void DataManager::Start() {
  Load();
}

void DataManager::LateUpdate() {
  Save();
}

engine::SettingsStore* DataManager::Store() const {
  return world().Get<engine::SettingsStore>();
}

void DataManager::Load() {
  if (data.initialized) return;
  engine::SettingsStore* store = Store();
  if (!store) engine::Log::Error("DataManager: no settings store; progress will not be kept");
  const std::string text = store ? store->GetString(_jsonKey) : std::string();
  if (text.empty()) {
    data = GameData();
  } else if (!ReadGameDataJson(text, data)) {
    KeepUnreadable(*store, text);  // data is a fresh record now
  }
  data.activeActivityID = ActivityID::EMPTY;
  _prevJsonData = text;
  data.initialized = true;
  data.reviewRequested = false;
}

void DataManager::Save() {
  const std::string_view text = _writer.Write(data);
  if (text == _prevJsonData) return;
  engine::SettingsStore* store = Store();
  if (!store) return;
  // A failed write is logged by the store, which holds the text and writes it with the next
  // change (or when it closes); trying again every frame would only repeat the error.
  store->SetString(_jsonKey, text);
  _prevJsonData.assign(text);  // into the old buffer: a steady record allocates nothing
}

void DataManager::KeepUnreadable(engine::SettingsStore& store, const std::string& text) const {
  const std::string base = std::string(_jsonKey) + ".unreadable." + engine::UtcStamp();
  std::string key = base;
  for (int n = 2; store.HasKey(key); ++n) key = base + "." + std::to_string(n);
  store.SetString(key, text);
  engine::Log::Warning("DataManager: the stored progress is unreadable; kept under \"" + key +
                       "\", starting a fresh record");
}

DataManager* DataManager::Find(const engine::World& world) {
  engine::GameObject* owner = world.FindWithTag(TAG);
  return owner ? owner->GetComponent<DataManager>() : nullptr;
}

engine::GameObject& DataManager::CreateObject(engine::World& world) {
  engine::GameObject* owner = nullptr;
  // Built as one piece, so GlobalControl decides about a second copy before anything on it wakes.
  world.Build([&] {
    owner = &world.CreateObject("DataManager");
    owner->tag = TAG;
    owner->AddComponent<GlobalControl>();
    owner->AddComponent<DataManager>();
  });
  return *owner;
}

}  // namespace game

#include "game/core/progress/data_manager.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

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
  bool repaired = false;
  if (text.empty()) {
    data = GameData();
  } else if (!ReadGameDataJson(text, data, &repaired)) {
    // The copy of the last good settings file may still hold a record that reads.
    const std::optional<std::string> lastGood = store->GetLastGoodString(_jsonKey);
    const bool recovered = lastGood && *lastGood != text && ReadGameDataJson(*lastGood, data);
    if (!recovered) data = GameData();
    KeepAside(*store, text, "unreadable",
              recovered ? "the stored progress is unreadable; loaded the last good copy"
                        : "the stored progress is unreadable; starting a fresh record");
  } else if (repaired) {
    // The repaired record is written back in the first frame; the text as it was stays here.
    KeepAside(*store, text, "repaired", "the stored progress needed repairs (see above)");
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

bool DataManager::StartOver() {
  engine::SettingsStore* store = Store();
  std::string error = "there is no settings store";
  Save();  // the copy holds the record as it is now
  const std::optional<std::filesystem::path> kept =
      store ? store->KeepCopy("start-over", &error) : std::nullopt;
  if (!kept) {
    engine::Log::Error("DataManager: not starting over, the progress could not be kept aside (" +
                       error + ")");
    return false;
  }
  data = GameData();
  data.activeActivityID = ActivityID::EMPTY;
  data.initialized = true;
  engine::Log::Info("DataManager: started over; the progress before is kept in " + kept->string());
  return true;
}

void DataManager::KeepAside(engine::SettingsStore& store, const std::string& text,
                            std::string_view kind, std::string_view what) const {
  const std::string prefix = std::string(_jsonKey) + "." + std::string(kind) + ".";
  const std::string stamp = engine::UtcStamp();
  // One past the highest number of this second, so the new copy is the newest by its key even
  // when older ones of the same second were let go.
  std::vector<std::string> kept = store.KeysStartingWith(prefix);
  int highest = 0;
  for (const std::string& existing : kept) {
    const auto [keptStamp, number] = KeptOrder(std::string_view(existing).substr(prefix.size()));
    if (keptStamp == stamp) highest = std::max(highest, number);
  }
  const std::string key = prefix + stamp + (highest == 0 ? "" : "." + std::to_string(highest + 1));
  store.SetString(key, text);
  // Only the newest few copies of each kind stay: stamps sort by time.
  kept.push_back(key);
  std::sort(kept.begin(), kept.end(), [&](const std::string& a, const std::string& b) {
    return KeptOrder(a.substr(prefix.size())) < KeptOrder(b.substr(prefix.size()));
  });
  for (size_t i = 0; i + KEPT_PER_KIND < kept.size(); ++i) store.DeleteKey(kept[i]);
  engine::Log::Warning("DataManager: " + std::string(what) + "; the stored text is kept under \"" +
                       key + "\"");
}

std::pair<std::string, int> DataManager::KeptOrder(std::string_view suffix) {
  // "<stamp>" or "<stamp>.<n>", the plain stamp being the first of its second.
  const size_t dot = suffix.find('.');
  if (dot == std::string_view::npos) return {std::string(suffix), 1};
  return {std::string(suffix.substr(0, dot)),
          std::atoi(std::string(suffix.substr(dot + 1)).c_str())};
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

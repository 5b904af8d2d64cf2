#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "game/core/progress/game_data.h"
#include "game/core/progress/game_data_json.h"

namespace engine {
class GameObject;
class SettingsStore;
class World;
}  // namespace engine

namespace game {

/// Owns the progress record for the whole run. Loads it from the settings store when it starts
/// and, every frame, stores its text again when the text changed. Lives on the object tagged
/// "DataManager", kept across scene loads; other components change `data` in place.
class DataManager : public engine::Component {
 public:
  static constexpr std::string_view TAG = "DataManager";

  /// Stored texts kept aside (under "jsonDatav15.<kind>.<UTC time>"), of each kind.
  static constexpr size_t KEPT_PER_KIND = 3;

  GameData data;

  /// Loads the record once: a record already initialized stays in use.
  void Start() override;
  /// The per-frame save: late in the frame, so changes made during this frame's updates are
  /// stored in the same frame.
  void LateUpdate() override;

  /// Starts the progress over: the settings file as it stands, this record in it, is first kept
  /// aside ("settings.json.start-over-<UTC time>"), then a fresh record takes this one's place
  /// and is stored in this frame's save. False, with one error line, when no copy could be
  /// kept: the record then stays as it is.
  bool StartOver();

  /// The record owner of the world (the object tagged "DataManager"), or nullptr.
  static DataManager* Find(const engine::World& world);
  /// Builds the scene object that carries the record owner: tagged "DataManager" and kept
  /// across scene loads, one per run.
  static engine::GameObject& CreateObject(engine::World& world);

 private:
  static constexpr std::string_view _jsonKey = "jsonDatav15";

  engine::SettingsStore* Store() const;
  void Load();
  void Save();
  /// Copies a stored text that the loaded record does not reproduce (unreadable, or repaired)
  /// to a key of its own, "jsonDatav15.<kind>.<UTC time>", before the first save replaces it,
  /// so the child's stars can still be recovered; keeps the newest KEPT_PER_KIND of each kind.
  void KeepAside(engine::SettingsStore& store, const std::string& text, std::string_view kind,
                 std::string_view what) const;
  /// Sort key of a kept copy's key suffix: its stamp, then its number within that second.
  static std::pair<std::string, int> KeptOrder(std::string_view suffix);

  std::string _prevJsonData;   // the text last loaded or stored
  GameDataTextWriter _writer;  // makes this frame's text, reusing its buffers from frame to frame
};

}  // namespace game

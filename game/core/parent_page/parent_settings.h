#pragma once

#include <set>

#include "game/core/progress/activity_id.h"

namespace engine {
class SettingsStore;
class World;
}  // namespace engine

namespace game {

/// What a grown-up chose on the parent's page. Kept in the settings store under keys of its
/// own beside the progress record ("parent.*"), never inside the record, so the record's
/// stored text is the same whatever is chosen here.
struct ParentSettings {
  static constexpr int FULL_VOLUME = 100;  // volumes are whole percents, 0 to 100

  int musicVolume = FULL_VOLUME;
  int effectsVolume = FULL_VOLUME;
  /// No clock: the star bar is hidden and every win gives three stars.
  bool relaxedMode = false;
  bool adsOn = true;
  /// The activities left off the menu; every activity shows until a grown-up hides it.
  std::set<ActivityID> hiddenActivities;

  bool Shows(ActivityID id) const { return !hiddenActivities.contains(id); }

  /// The settings as stored; a value that does not read keeps its default, with one warning.
  static ParentSettings Read(const engine::SettingsStore& store);
  /// Stores every value (the store writes only what changed, atomically).
  void Write(engine::SettingsStore& store) const;

  /// The settings of the world's store, or the defaults when it has none.
  static ParentSettings Of(const engine::World& world);
};

/// Puts the settings into effect: the volumes of the music and of every effect, and whether
/// ads may be asked for. Relaxed mode and the menu's activities are read where they apply.
void ApplyParentSettings(engine::World& world, const ParentSettings& settings);

}  // namespace game

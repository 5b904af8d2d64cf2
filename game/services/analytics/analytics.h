#pragma once

#include <string>
#include <string_view>

#include "game/core/progress/activity_id.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

/// The game's way to the analytics client: fire and forget. Calls return at once, report
/// nothing and never fail; with no client installed they do nothing (one developer line).
class Analytics {
 public:
  /// Every event with a parameter names it "id".
  static constexpr std::string_view PARAMETER_ID = "id";

  static void LogEvent(engine::World& world, std::string_view name);
  static void LogEvent(engine::World& world, std::string_view name, std::string_view id);

  /// The level event of an activity: its ActivityID name, "_", and the level reached after
  /// advancing, e.g. "SUM_10".
  static std::string LevelEventName(std::string_view activityName, int currentLevel);
  static void LogLevelEvent(engine::World& world, std::string_view activityName, int currentLevel);
  static std::string LevelEventName(ActivityID activity, int currentLevel) {
    return LevelEventName(ActivityIDName(activity), currentLevel);
  }
  static void LogLevelEvent(engine::World& world, ActivityID activity, int currentLevel) {
    LogLevelEvent(world, ActivityIDName(activity), currentLevel);
  }
};

}  // namespace game

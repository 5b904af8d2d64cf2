#pragma once

#include <string>
#include <string_view>

#include "game/core/progress/activity_id.h"

namespace game {

/// The game's way to the analytics client: fire and forget. Calls return at once, report
/// nothing and never fail; with no client installed they do nothing (one developer line).
class Analytics {
 public:
  /// Every event with a parameter names it "id".
  static constexpr std::string_view PARAMETER_ID = "id";

  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::string_view id);

  /// The level event of an activity: its ActivityID name, "_", and the level reached after
  /// advancing, e.g. "SUM_10".
  static std::string LevelEventName(std::string_view activityName, int currentLevel);
  static void LogLevelEvent(std::string_view activityName, int currentLevel);
  static std::string LevelEventName(ActivityID activity, int currentLevel) {
    return LevelEventName(ActivityIDName(activity), currentLevel);
  }
  static void LogLevelEvent(ActivityID activity, int currentLevel) {
    LogLevelEvent(ActivityIDName(activity), currentLevel);
  }
};

}  // namespace game

#include "game/services/analytics/analytics.h"

#include "game/services/service_lookup.h"
#include "platform/analytics_client.h"

namespace game {

void Analytics::LogEvent(engine::World& world, std::string_view name) {
  if (auto* client = FindService<platform::AnalyticsClient>(world, "analytics"))
    client->LogEvent(name);
}

void Analytics::LogEvent(engine::World& world, std::string_view name, std::string_view id) {
  if (auto* client = FindService<platform::AnalyticsClient>(world, "analytics"))
    client->LogEvent(name, PARAMETER_ID, id);
}

std::string Analytics::LevelEventName(std::string_view activityName, int currentLevel) {
  return std::string(activityName) + "_" + std::to_string(currentLevel);
}

void Analytics::LogLevelEvent(engine::World& world, std::string_view activityName,
                              int currentLevel) {
  LogEvent(world, LevelEventName(activityName, currentLevel));
}

}  // namespace game

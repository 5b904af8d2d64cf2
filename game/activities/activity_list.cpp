#include <vector>

#include "game/activities/activity_panel.h"

namespace game {

std::span<const ActivityEntry> PlayableActivities() {
  // The menu's tiles, in order. Each finished activity adds its line here.
  static const std::vector<ActivityEntry> playable = {};
  return playable;
}

const ActivityEntry* FindPlayableActivity(ActivityID id) {
  for (const ActivityEntry& entry : PlayableActivities())
    if (entry.id == id) return &entry;
  return nullptr;
}

}  // namespace game

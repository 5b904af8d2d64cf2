#include "game/activities/memory/memory_panel.h"

#include "game/activities/memory/memory_deal.h"

namespace game {

std::vector<std::string> MemoryLevelPictures(engine::World& world, const ActivityData&, int level) {
  return PlanMemoryPictures(world, level);
}

}  // namespace game

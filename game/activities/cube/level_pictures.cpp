#include "game/activities/cube/cube_panel.h"

#include "game/activities/cube/cube_deal.h"

namespace game {

std::vector<std::string> CubeLevelPictures(engine::World& world, const ActivityData&, int level) {
  return CubeDealPictures(PlanCubeDeal(world, level));
}

}  // namespace game

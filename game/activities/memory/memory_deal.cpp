#include "game/activities/memory/memory_deal.h"

#include "game/activities/kit/deals_ahead.h"
#include "game/activities/memory/memory_layout.h"

namespace game {

namespace {

constexpr const char* PICTURE_FOLDER = "ColorMatchActivity/";

// A type of its own, so the run keeps memory's draws apart from any other list of names.
struct MemoryDeal {
  std::vector<std::string> pictures;
};

std::function<MemoryDeal()> DrawFor(engine::World& world, int level) {
  return [&world, level] {
    MemoryDeal deal;
    for (const std::string& name : MemoryPictureNames(world.random(), level))
      deal.pictures.push_back(PICTURE_FOLDER + name);
    return deal;
  };
}

}  // namespace

std::vector<std::string> PlanMemoryPictures(engine::World& world, int level) {
  return DealsAhead<MemoryDeal>::Of(world).Plan(level, DrawFor(world, level)).pictures;
}

std::vector<std::string> TakeMemoryPictures(engine::World& world, int level) {
  return DealsAhead<MemoryDeal>::Of(world).Take(level, DrawFor(world, level)).pictures;
}

}  // namespace game

#include "game/core/play/level_pictures.h"

#include <map>

#include "engine/core/world.h"
#include "engine/io/resources.h"

namespace game {

namespace {

// One run's table: every world declares its own activities.
struct DeclaredLevelPictures {
  std::map<ActivityID, LevelPictures> byActivity;
};

}  // namespace

void DeclareLevelPictures(engine::World& world, ActivityID activity, LevelPictures pictures) {
  world.RunState<DeclaredLevelPictures>().byActivity[activity] = pictures;
}

std::vector<std::string> PicturesOfLevel(engine::World& world, ActivityID activity,
                                         const ActivityData& record, int level) {
  const auto& declared = world.RunState<DeclaredLevelPictures>().byActivity;
  const auto found = declared.find(activity);
  if (found == declared.end() || !found->second) return {};
  return found->second(world, record, level);
}

void PrefetchLevelPictures(engine::World& world, ActivityID activity, const ActivityData& record,
                           int level) {
  if (auto* resources = world.Get<engine::Resources>())
    resources->Prefetch(PicturesOfLevel(world, activity, record, level));
}

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "game/core/progress/activity_id.h"

namespace engine {
class World;
}

namespace game {

class ActivityData;

/// The pictures one level of an activity shows, worked out from what its build uses (its level
/// tables and `record`, the activity's record as it stands), so they can be decoded before the
/// level is built. `level` is the level the next build would be of; the record's own
/// `currentLevel` may still be another one (the level being won, for the next one).
using LevelPictures = std::vector<std::string> (*)(engine::World& world, const ActivityData& record,
                                                   int level);

/// Says which function names the pictures of the activity's levels, for the menu and the play
/// shell to ask without building the activity. The scenes that list the activities declare them.
void DeclareLevelPictures(engine::World& world, ActivityID activity, LevelPictures pictures);

/// The pictures `level` of the activity shows; none when the activity declared no function.
std::vector<std::string> PicturesOfLevel(engine::World& world, ActivityID activity,
                                         const ActivityData& record, int level);

/// Decodes those pictures ahead on the resources' worker, so the build finds them ready.
void PrefetchLevelPictures(engine::World& world, ActivityID activity, const ActivityData& record,
                           int level);

}  // namespace game

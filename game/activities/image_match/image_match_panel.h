#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class ActivityData;
struct PanelContext;

/// Builds the image-match panel: the play area the pictures are scattered over and the machine
/// beside it.
engine::GameObject& BuildImageMatchPanel(const PanelContext& context);

/// The pictures level `level` of the activity shows (a LevelPictures), worked out from the
/// same tables and record as its build.
std::vector<std::string> ImageMatchLevelPictures(engine::World& world, const ActivityData& record,
                                                 int level);

}  // namespace game

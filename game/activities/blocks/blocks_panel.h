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

/// The blocks panel: the puzzle grid on its board, four answer slots below it, the block
/// pictures, the bursts and the sounds, with the BlocksActivityManager on its root.
engine::GameObject& BuildBlocksPanel(const PanelContext& context);

/// The pictures level `level` of the activity shows (a LevelPictures), worked out from the
/// same tables and record as its build.
std::vector<std::string> BlocksLevelPictures(engine::World& world, const ActivityData& record,
                                             int level);

}  // namespace game

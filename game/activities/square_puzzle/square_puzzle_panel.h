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

/// Builds the square puzzle's panel, hidden, under the play scene's canvas: the 3 by 3 and the
/// 4 by 4 board, each with its tray of draggable pieces, the like bursts and the star bar, with
/// the SquarePuzzleManager on the panel's root, which it returns.
engine::GameObject& BuildSquarePuzzlePanel(const PanelContext& context);

/// The pictures level `level` of the activity shows (a LevelPictures), worked out from the
/// same tables and record as its build.
std::vector<std::string> SquarePuzzleLevelPictures(engine::World& world, const ActivityData& record,
                                                   int level);

}  // namespace game

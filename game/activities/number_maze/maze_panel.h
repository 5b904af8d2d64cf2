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

/// Builds the number maze's panel, hidden, under the play scene's canvas: the maze's grid, the
/// templates of its character, goal and number cells, the bursts of a right tap, its sounds and
/// the panel's star bar, with the MathMazeManager on the panel's root, which it returns.
engine::GameObject& BuildMathMazePanel(const PanelContext& context);

/// The pictures level `level` of the activity shows (a LevelPictures), worked out from the
/// same tables and record as its build.
std::vector<std::string> MathMazeLevelPictures(engine::World& world, const ActivityData& record,
                                               int level);

}  // namespace game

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

/// Builds the vertical strip puzzle's panel, hidden, under the play scene's canvas: the row of
/// strips and the star bar, with the VerticalPuzzleManager on the panel's root, which it
/// returns.
engine::GameObject& BuildVerticalPuzzlePanel(const PanelContext& context);

/// The pictures level `level` of the activity shows (a LevelPictures), worked out from the
/// same tables and record as its build.
std::vector<std::string> VerticalPuzzleLevelPictures(engine::World& world,
                                                     const ActivityData& record, int level);

}  // namespace game

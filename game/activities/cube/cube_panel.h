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

/// Builds cube faces' panel, hidden, under the play scene's canvas: the cube with its three
/// faces, the row of three tiles with their pieces, the bursts and sound of a finished face and
/// the panel's star bar, with the CubeActivityManager on the panel's root, which it returns.
engine::GameObject& BuildCubePanel(const PanelContext& context);

/// The pictures level `level` of the activity shows (a LevelPictures), worked out from the
/// same tables and record as its build.
std::vector<std::string> CubeLevelPictures(engine::World& world, const ActivityData& record,
                                           int level);

}  // namespace game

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

/// Builds shadow match's panel, hidden, under the play scene's canvas: the row of pictures above
/// the row of shadows, the piece templates, the bursts and sounds of a match and the panel's
/// star bar, with the ShadowActivityManager on the panel's root, which it returns.
engine::GameObject& BuildShadowPanel(const PanelContext& context);

/// The pictures level `level` of the activity shows (a LevelPictures), worked out from the
/// same tables and record as its build.
std::vector<std::string> ShadowLevelPictures(engine::World& world, const ActivityData& record,
                                             int level);

}  // namespace game

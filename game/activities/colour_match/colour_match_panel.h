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

/// Builds the colour-match panel: the activity and its two rows of pictures.
engine::GameObject& BuildColourMatchPanel(const PanelContext& context);

/// The pictures level `level` of the activity shows (a LevelPictures), worked out from the
/// same tables and record as its build.
std::vector<std::string> ColourMatchLevelPictures(engine::World& world, const ActivityData& record,
                                                  int level);

}  // namespace game

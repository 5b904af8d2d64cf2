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

/// Builds the memory cards' panel, hidden, under the play scene's canvas: the three card
/// layouts, the bursts of found and wrong pairs and the panel's star bar, with the
/// MemoryGameManager on the panel's root, which it returns.
engine::GameObject& BuildMemoryPanel(const PanelContext& context);

/// The pictures level `level` of the activity shows (a LevelPictures), worked out from the
/// same tables and record as its build.
std::vector<std::string> MemoryLevelPictures(engine::World& world, const ActivityData& record,
                                             int level);

}  // namespace game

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

/// Builds the crossword's panel, hidden, under the play scene's canvas: the 6 x 6 letter grid on
/// its board (which also catches touches between the letters), the word labels beside it, the
/// finger trail, the "like" bursts and the panel's star bar, with the CrosswordManager on the
/// root (tagged "CrosswordCanvas"). Laid out for the 1280 x 768 reference screen.
engine::GameObject& BuildCrosswordPanel(const PanelContext& context);

/// The pictures level `level` of the activity shows (a LevelPictures), worked out from the
/// same tables and record as its build.
std::vector<std::string> CrosswordLevelPictures(engine::World& world, const ActivityData& record,
                                                int level);

}  // namespace game

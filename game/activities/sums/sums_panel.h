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

/// The sums panel: the two quiz squares with a plus between them, the answer squares below,
/// the bursts and the sounds, with the SumActivityManager on its root.
engine::GameObject& BuildSumsPanel(const PanelContext& context);

/// The pictures level `level` of the activity shows (a LevelPictures), worked out from the
/// same tables and record as its build.
std::vector<std::string> SumsLevelPictures(engine::World& world, const ActivityData& record,
                                           int level);

}  // namespace game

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

/// Builds the find-the-odd-one panel: the activity object and, on it, the grid the groups of
/// pictures stand in.
engine::GameObject& BuildFindTheOddPanel(const PanelContext& context);

/// The pictures level `level` of the activity shows (a LevelPictures), worked out from the
/// same tables and record as its build.
std::vector<std::string> FindTheOddLevelPictures(engine::World& world, const ActivityData& record,
                                                 int level);

}  // namespace game

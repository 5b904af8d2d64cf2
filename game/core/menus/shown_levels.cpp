/*
 * Works out how many level buttons an activity's pages show, holding the stored count between
 * bounds taken from the program and the completed levels.
 */
#include "game/core/menus/shown_levels.h"

#include <algorithm>

#include "game/core/progress/game_data.h"

namespace game {

int ProgramLevelCount(ActivityID id) {
  static const GameData fresh;  // read only: the program's own constructor values
  return fresh.GetActivityData(id).getNumLevels();
}

int ShownLevelCount(const ActivityData& record, int programLevels) {
  const int program = std::clamp(programLevels, 0, MAX_SHOWN_LEVELS);
  const size_t completedLevels = record.levelsData.levelsData.size();
  const int completed = static_cast<int>(std::min<size_t>(completedLevels, MAX_SHOWN_LEVELS));
  const int lowest = std::min(completed, program);
  const int highest = std::max(program, completed);
  // With 50 program levels and 30 completed, a stored 1000 gives 50 and a stored 5 gives 30.
  return std::clamp(record.getNumLevels(), lowest, highest);
}

}  // namespace game

#include "game/core/parent_page/progress_summary.h"

#include <algorithm>

#include "game/core/progress/activity_data.h"

namespace game {

std::string ProgressLine(const ActivityData& activity) {
  const auto& levels = activity.levelsData.levelsData;
  int stars = 0;
  for (const LevelData& level : levels) stars += std::clamp(level.starsCollected, 0, 3);
  const size_t done =
      std::min(levels.size(), static_cast<size_t>(std::max(0, activity.getNumLevels())));
  return std::to_string(done) + " of " + std::to_string(activity.getNumLevels()) + " levels, " +
         std::to_string(stars) + (stars == 1 ? " star" : " stars");
}

}  // namespace game

/*
 * Looks up the current level's pair count; level 17, past the last, reads entry 16.
 */
#include "game/activities/colour_match/color_match_activity_data.h"

#include <algorithm>

namespace game {

int ColorMatchActivityData::GetLevelImagesNum() const {
  // An empty table would make last -1 and give clamp reversed bounds.
  if (setCounters.empty()) return 0;
  const auto last = static_cast<int32_t>(setCounters.size()) - 1;
  return setCounters[static_cast<size_t>(std::clamp(currentLevel, 0, last))];
}

}  // namespace game

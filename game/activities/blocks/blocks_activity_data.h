#pragma once

#include "game/core/progress/activity_data.h"

namespace game {

/// Progress of blocks.
class BlocksActivityData : public ActivityData {
 public:
  BlocksActivityData() { numLevels = 50; }

  /// Stages per level: 3 below level 3, 4 for levels 3 to 6, 5 from level 7.
  int GetStagesInLevel() const { return currentLevel < 3 ? 3 : (currentLevel < 7 ? 4 : 5); }
  /// Side of the grid: 2 in level 0, 3 in levels 1 and 2, 4 from level 3.
  int GetDimInLevel() const { return currentLevel < 1 ? 2 : (currentLevel < 3 ? 3 : 4); }
};

}  // namespace game

#pragma once

#include "game/core/progress/activity_data.h"

namespace game {

/// Progress of sums.
class SumActivityData : public ActivityData {
 public:
  SumActivityData() { numLevels = 50; }

  /// Sums per level: 3 below level 3, 4 for levels 3 to 6, 5 from level 7.
  int GetStagesInLevel() const { return currentLevel < 3 ? 3 : (currentLevel < 7 ? 4 : 5); }
};

}  // namespace game

#pragma once

#include "game/core/progress/activity_data.h"

namespace game {

/// Progress of shadow match.
class ShadowData : public ActivityData {
 public:
  ShadowData() { numLevels = 50; }

  int GetNumStagesInLevel() const { return 3; }
  /// Shadow pictures 1 to 12 exist.
  int GetNumImages() const { return 12; }
  /// Pictures per stage: 2 for levels 0 and 1, 3 for 2 and 3, 4 for 4 to 6, 5 from level 7.
  int GetCurrentLevelImagesCount() const {
    if (currentLevel < 2) return 2;
    if (currentLevel < 4) return 3;
    if (currentLevel < 7) return 4;
    return 5;
  }
};

}  // namespace game

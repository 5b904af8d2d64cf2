#pragma once

#include "game/core/progress/activity_data.h"

namespace game {

/// Progress of memory cards.
class MemoryActivityData : public ActivityData {
 public:
  MemoryActivityData() { numLevels = 50; }

  /// Pairs of cards: 2 below level 4, 3 below level 12, then 4.
  int GetDimOfLevel() const { return currentLevel < 4 ? 2 : (currentLevel < 12 ? 3 : 4); }
};

}  // namespace game

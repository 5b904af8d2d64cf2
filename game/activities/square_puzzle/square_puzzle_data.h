#pragma once

#include <string>

#include "game/core/progress/activity_data.h"

namespace game {

/// Progress of the square puzzle. Its star count is also where spent stars are taken from.
class SquarePuzzleData : public ActivityData {
 public:
  SquarePuzzleData() { numLevels = 13; }

  /// "puzzle_" + the current level ("puzzle_0" for level 0).
  std::string GetCurrentPuzzleName() const { return "puzzle_" + std::to_string(currentLevel); }
  /// Side of the grid: 3 below level 12, then 4.
  int GetCurrentLevelDim() const { return currentLevel < 12 ? 3 : 4; }
};

}  // namespace game

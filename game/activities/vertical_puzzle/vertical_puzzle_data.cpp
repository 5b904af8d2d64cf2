/*
 * Fills a progress record from the shared picture list and looks up the current level's picture in
 * that same list.
 */
#include "game/activities/vertical_puzzle/vertical_puzzle_data.h"

#include <algorithm>

#include "game/activities/vertical_puzzle/vertical_puzzle_names.h"

namespace game {

VerticalPuzzleData::VerticalPuzzleData() {
  const auto names = VerticalPuzzleNames();
  puzzleNames.assign(names.begin(), names.begin() + VERTICAL_PUZZLE_STORED_NAMES);
  numLevels = getNumLevels();
}

int VerticalPuzzleData::getNumLevels() const {
  return static_cast<int>(VerticalPuzzleNames().size());
}

std::string VerticalPuzzleData::GetCurrentPuzzleName() const {
  const auto names = VerticalPuzzleNames();
  const int last = static_cast<int>(names.size()) - 1;
  // With 25 names last is 24, so level 30 gives entry 24 and a negative level gives entry 0.
  return std::string(names[static_cast<size_t>(std::clamp(currentLevel, 0, last))]);
}

}  // namespace game

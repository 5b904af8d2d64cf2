/*
 * Gives the crossword tests a shared check of a finished grid: it walks each placed word cell by
 * cell, marks the cells it reads, and then compares the placed words with the level's and looks
 * for letters outside the marks.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/activities/crossword/crossword_creator.h"

namespace game {

/// Every word of `level` is placed once and reads forwards at its cells; every cell no placed
/// word uses is still empty.
inline void ExpectEveryWordPlaced(const CrosswordCreator& creator,
                                  const std::vector<std::string>& level) {
  const auto& grid = creator.GetSolution();
  const auto dim = grid.size();
  std::vector<std::vector<bool>> used(dim, std::vector<bool>(dim, false));
  std::vector<std::string> placed;
  for (const auto& [word, at] : creator.GetPlacedWords()) {
    placed.push_back(word);
    const bool horizontal = at.dir == CrosswordCreator::HORIZONTAL;
    EXPECT_FALSE(at.flipped) << word;
    std::string read;
    for (std::size_t i = 0; i < word.size(); ++i) {
      const auto row = static_cast<std::size_t>(at.row) + (horizontal ? 0 : i);
      const auto col = static_cast<std::size_t>(at.col) + (horizontal ? i : 0);
      // Stops the check before the grid is read out of range; a negative row or column turns into
      // a huge unsigned number and is caught here too.
      ASSERT_LT(row, dim) << word;
      ASSERT_LT(col, dim) << word;
      read += grid[row][col];
      used[row][col] = true;
    }
    EXPECT_EQ(read, word) << "at " << at.row << "," << at.col << " " << at.dir;
  }
  // Sorted copies are compared, so the order of placing does not matter but a word placed twice
  // does.
  std::vector<std::string> expected = level;
  std::sort(placed.begin(), placed.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(placed, expected) << "the placed words are not the level's words";
  for (std::size_t row = 0; row < dim; ++row) {
    for (std::size_t col = 0; col < dim; ++col) {
      if (!used[row][col]) {
        EXPECT_EQ(grid[row][col], CrosswordCreator::EMPTY)
            << "stray letter at " << row << "," << col;
      }
    }
  }
}

}  // namespace game

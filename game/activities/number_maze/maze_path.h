#pragma once

#include <functional>
#include <vector>

#include "engine/core/random.h"

namespace game {

/// A uniform integer in [min, max).
using MazeRandom = std::function<int(int min, int max)>;

/// The numbers of one number maze: the character starts in the top-left cell, its goal is the
/// bottom-right cell, and a monotone path of right and down steps between them carries the
/// consecutive numbers the child taps. Every other cell carries a larger filler number.
struct MazeLayout {
  /// Number of the start and goal cells, which show a picture instead of a number.
  static constexpr int NO_NUMBER = -1;
  /// Numbers must fit the two digit pictures.
  static constexpr int MAX_NUMBER = 99;

  int rows = 0;
  int cols = 0;
  /// The first path number (the level) and the last one the child has to tap.
  int firstNumber = 0;
  int lastNumber = 0;
  /// Row-major, rows x cols.
  std::vector<int> numbers;
  std::vector<bool> onPath;

  int NumberAt(int row, int col) const { return numbers[Index(row, col)]; }
  bool IsOnPath(int row, int col) const { return onPath[Index(row, col)]; }
  bool IsStart(int row, int col) const { return row == 0 && col == 0; }
  bool IsGoal(int row, int col) const { return row == rows - 1 && col == cols - 1; }

 private:
  std::size_t Index(int row, int col) const { return static_cast<std::size_t>(row * cols + col); }
};

/// Lays out the maze of a level. The path starts at `level` and counts up by one per cell from
/// the cell after the start to the cell before the goal. The game uses 3 rows and 3 to 6 columns;
/// a count below 1 is taken as 1.
MazeLayout BuildMazeLayout(int level, int rows, int cols, const MazeRandom& random);
/// The same, drawing from the generator.
MazeLayout BuildMazeLayout(int level, int rows, int cols, engine::Random& random);

}  // namespace game

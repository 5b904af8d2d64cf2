#include "game/activities/number_maze/maze_path.h"

#include <algorithm>

#include "engine/core/random.h"

namespace game {
namespace {

// How many different fillers a maze of more than 10 cells draws from.
constexpr int FILLER_CHOICES = 10;

struct FillerRange {
  int min;
  int max;  // exclusive
};

// Fillers are first drawn from [level + cells, min(level + 10, 99) + 1): numbers the walk did
// not reach, close to the level. That range is empty once a maze has more than 10 cells (3 x 4
// and up), so those mazes draw from the FILLER_CHOICES numbers from level + cells on instead,
// moved down where they would pass 99. Either way every filler stays above the path's last
// number, so no filler ever shows a number the child still has to tap, and below 100 whenever
// the path ends below 99; a path that runs further (far beyond the game's 50 levels) gets
// fillers just above it.
FillerRange FillerRangeFor(int level, int cells, int lastPathNumber) {
  FillerRange range{level + cells, std::min(level + 10, MazeLayout::MAX_NUMBER) + 1};
  if (range.min < range.max) return range;
  range.min = std::max(std::min(range.min, MazeLayout::MAX_NUMBER + 1 - FILLER_CHOICES),
                       lastPathNumber + 1);
  range.max =
      std::max(std::min(range.min + FILLER_CHOICES, MazeLayout::MAX_NUMBER + 1), range.min + 1);
  return range;
}

}  // namespace

MazeLayout BuildMazeLayout(int level, int rows, int cols, engine::Random& random) {
  return BuildMazeLayout(level, rows, cols, MazeRandom([&random](int min, int max) {
                           return random.Range(min, max);
                         }));
}

MazeLayout BuildMazeLayout(int level, int rows, int cols, const MazeRandom& draw) {
  rows = std::max(rows, 1);
  cols = std::max(cols, 1);

  MazeLayout maze;
  maze.rows = rows;
  maze.cols = cols;
  maze.firstNumber = level;
  maze.lastNumber = level + rows + cols - 4;
  maze.numbers.assign(static_cast<std::size_t>(rows * cols), MazeLayout::NO_NUMBER);
  maze.onPath.assign(maze.numbers.size(), false);

  // The walk steps before it writes, so the start cell is never numbered; on reaching the goal
  // it stops, and the goal is not a tile either.
  int x = 0;
  int y = 0;
  for (int n = level; n <= maze.lastNumber; ++n) {
    if (x < cols - 1) {
      if (y < rows - 1 && draw(0, 2) != 1) {
        ++y;
      } else {
        ++x;
      }
    } else {
      ++y;
    }
    const auto index = static_cast<std::size_t>(y * cols + x);
    maze.numbers[index] = n;
    maze.onPath[index] = true;
  }

  const FillerRange fillers = FillerRangeFor(level, rows * cols, maze.lastNumber);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      const auto index = static_cast<std::size_t>(row * cols + col);
      if (maze.onPath[index] || maze.IsStart(row, col) || maze.IsGoal(row, col)) continue;
      maze.numbers[index] = draw(fillers.min, fillers.max);
    }
  }
  return maze;
}

}  // namespace game

#include "game/activities/number_maze/maze_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace game {
namespace {

constexpr int ROWS = 3;

// The game's column count of a level: 3 up to level 3, then the level, at most 6.
int ColumnsOfLevel(int level) {
  return std::clamp(level, 3, 6);
}

std::vector<std::pair<int, int>> PathCells(const MazeLayout& maze) {
  std::vector<std::pair<int, int>> cells;
  for (int n = maze.firstNumber; n <= maze.lastNumber; ++n) {
    for (int row = 0; row < maze.rows; ++row)
      for (int col = 0; col < maze.cols; ++col)
        if (maze.IsOnPath(row, col) && maze.NumberAt(row, col) == n) cells.emplace_back(row, col);
  }
  return cells;
}

// The whole contract of a layout: one path tile per number from the level up, each one step
// right or down from the one before, leading from beside the start to beside the goal; fillers
// elsewhere, above every path number and two-digit.
void ExpectSoundMaze(const MazeLayout& maze, int level, int cols) {
  SCOPED_TRACE(::testing::Message() << "level " << level << ", " << cols << " columns");
  ASSERT_EQ(maze.rows, ROWS);
  ASSERT_EQ(maze.cols, cols);
  EXPECT_EQ(maze.firstNumber, level);
  EXPECT_EQ(maze.lastNumber, level + ROWS + cols - 4);
  EXPECT_EQ(maze.NumberAt(0, 0), MazeLayout::NO_NUMBER);
  EXPECT_EQ(maze.NumberAt(ROWS - 1, cols - 1), MazeLayout::NO_NUMBER);
  EXPECT_FALSE(maze.IsOnPath(0, 0));
  EXPECT_FALSE(maze.IsOnPath(ROWS - 1, cols - 1));

  const auto path = PathCells(maze);
  ASSERT_EQ(static_cast<int>(path.size()), ROWS + cols - 3);
  std::pair<int, int> previous{0, 0};
  for (const auto& cell : path) {
    const int steps = (cell.first - previous.first) + (cell.second - previous.second);
    EXPECT_TRUE(steps == 1 && cell.first >= previous.first && cell.second >= previous.second)
        << cell.first << "," << cell.second;
    previous = cell;
  }
  EXPECT_EQ(previous.first + previous.second, ROWS + cols - 3);  // next to the goal

  int pathTiles = 0;
  for (int row = 0; row < ROWS; ++row) {
    for (int col = 0; col < cols; ++col) {
      if (maze.IsStart(row, col) || maze.IsGoal(row, col)) continue;
      const int number = maze.NumberAt(row, col);
      if (maze.IsOnPath(row, col)) {
        ++pathTiles;
        continue;
      }
      EXPECT_GT(number, maze.lastNumber) << "filler at " << row << "," << col;
      EXPECT_LE(number, MazeLayout::MAX_NUMBER) << "filler at " << row << "," << col;
    }
  }
  EXPECT_EQ(pathTiles, ROWS + cols - 3);
}

TEST(MazePathTest, EveryLevelLaysOutASoundMaze) {
  engine::Random random(5);
  for (int level = 0; level < 50; ++level) {
    for (int build = 0; build < 100; ++build) {
      const int cols = ColumnsOfLevel(level);
      ExpectSoundMaze(BuildMazeLayout(level, ROWS, cols, random), level, cols);
    }
  }
}

TEST(MazePathTest, FillerDrawsAreNeverEmptyRanges) {
  for (int level = 0; level < 50; ++level) {
    const int cols = ColumnsOfLevel(level);
    std::vector<std::pair<int, int>> fillerDraws;
    BuildMazeLayout(level, ROWS, cols, [&](int min, int max) {
      if (!(min == 0 && max == 2)) fillerDraws.emplace_back(min, max);
      return min;
    });
    ASSERT_EQ(static_cast<int>(fillerDraws.size()), ROWS * cols - 2 - (ROWS + cols - 3));
    for (const auto& [min, max] : fillerDraws) {
      EXPECT_LT(min, max) << "level " << level;
      EXPECT_GT(min, level + ROWS + cols - 4) << "level " << level;
      EXPECT_LE(max, MazeLayout::MAX_NUMBER + 1) << "level " << level;
    }
  }
}

TEST(MazePathTest, FillersOfTheSmallMazeSitJustPastTheWalk) {
  // A 3 x 3 maze at level 1: the walk counts 1 to 9, so fillers are 10 or 11.
  engine::Random random(9);
  std::set<int> fillers;
  for (int build = 0; build < 200; ++build) {
    const auto maze = BuildMazeLayout(1, ROWS, 3, random);
    for (int row = 0; row < ROWS; ++row)
      for (int col = 0; col < 3; ++col)
        if (!maze.IsOnPath(row, col) && !maze.IsStart(row, col) && !maze.IsGoal(row, col))
          fillers.insert(maze.NumberAt(row, col));
  }
  EXPECT_EQ(fillers, (std::set<int>{10, 11}));
}

TEST(MazePathTest, TheWalkFollowsTheCoin) {
  // A draw other than 1 steps down while there is room below; a 1 steps right.
  const struct {
    int coin;
    std::vector<std::pair<int, int>> path;
  } cases[] = {
      {0, {{1, 0}, {2, 0}, {2, 1}, {2, 2}}},
      {1, {{0, 1}, {0, 2}, {0, 3}, {1, 3}}},
  };
  for (const auto& c : cases) {
    const auto maze = BuildMazeLayout(
        4, ROWS, 4, [&](int min, int max) { return min == 0 && max == 2 ? c.coin : min; });
    EXPECT_EQ(PathCells(maze), c.path) << "coin " << c.coin;
    EXPECT_EQ(maze.NumberAt(c.path.front().first, c.path.front().second), 4);
    EXPECT_EQ(maze.NumberAt(c.path.back().first, c.path.back().second), 7);
  }
}

TEST(MazePathTest, LevelOneHasTheNumbersOneToThree) {
  engine::Random random(1);
  const auto maze = BuildMazeLayout(1, ROWS, 3, random);
  EXPECT_EQ(maze.firstNumber, 1);
  EXPECT_EQ(maze.lastNumber, 3);
  std::vector<int> numbers;
  for (const auto& [row, col] : PathCells(maze)) numbers.push_back(maze.NumberAt(row, col));
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
}

TEST(MazePathTest, FillersStayTwoDigitNearTheTopAndAboveAPathPastIt) {
  const struct {
    int level;
    int cols;
    int lowest;
    int highest;
  } cases[] = {
      {90, 3, 99, 99},    // the small maze's own range ends at 99
      {91, 3, 94, 99},    // nothing is left past the walk: just above the path, up to 99
      {80, 6, 90, 99},    // a wide maze moved down to stay two-digit
      {98, 6, 104, 104},  // a path past 99 cannot be shown anyway; fillers stay above it
  };
  for (const auto& c : cases) {
    std::set<int> draws;
    BuildMazeLayout(c.level, ROWS, c.cols, [&](int min, int max) {
      if (!(min == 0 && max == 2)) draws.insert({min, max - 1});
      return min;
    });
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(*draws.begin(), c.lowest) << "level " << c.level;
    EXPECT_EQ(*draws.rbegin(), c.highest) << "level " << c.level;
  }
}

}  // namespace
}  // namespace game

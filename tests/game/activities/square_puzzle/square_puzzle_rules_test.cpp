#include "game/activities/square_puzzle/square_puzzle_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "engine/core/random.h"

namespace game {
namespace {

int CountBlanks(const std::vector<bool>& blank) {
  return static_cast<int>(std::count(blank.begin(), blank.end(), true));
}

TEST(SquarePuzzleRulesTest, BoardGrowsToFourByFourOnlyOnTheLastLevel) {
  EXPECT_EQ(SquarePuzzlePieces(0), 9);
  EXPECT_EQ(SquarePuzzlePieces(11), 9);
  EXPECT_EQ(SquarePuzzlePieces(12), 16);
}

TEST(SquarePuzzleRulesTest, TrayDealsEveryPieceOnceInChangingOrders) {
  engine::Random random(7);
  std::set<std::vector<int>> orders;
  for (int round = 0; round < 20; ++round) {
    std::vector<int> tray = DealSquareTray(random, 16);
    orders.insert(tray);
    std::sort(tray.begin(), tray.end());
    std::vector<int> all(16);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(tray, all);
  }
  EXPECT_GT(orders.size(), 15u);
}

TEST(SquarePuzzleRulesTest, EarlyLevelsBlankAtMostThreeCellsAndVaryThem) {
  engine::Random random(11);
  std::set<std::vector<bool>> patterns;
  int mostBlanks = 0;
  for (int level : {0, 1, 5, 11}) {
    for (int round = 0; round < 200; ++round) {
      const std::vector<bool> blank = DrawSquareBlankCells(random, level, 9);
      ASSERT_EQ(blank.size(), 9u);
      EXPECT_LE(CountBlanks(blank), 3) << "level " << level;
      mostBlanks = std::max(mostBlanks, CountBlanks(blank));
      patterns.insert(blank);
    }
  }
  EXPECT_EQ(mostBlanks, 3);
  EXPECT_GT(patterns.size(), 20u);
}

TEST(SquarePuzzleRulesTest, LastLevelMayBlankBeyondThreeButKeepsMostGuides) {
  engine::Random random(3);
  int beyondThree = 0;
  for (int round = 0; round < 400; ++round) {
    const int blanks = CountBlanks(DrawSquareBlankCells(random, 12, 16));
    EXPECT_LT(blanks, 12);
    if (blanks > 3) ++beyondThree;
  }
  EXPECT_GT(beyondThree, 0);  // a draw above 10 blanks a cell whatever the count
}

TEST(SquarePuzzleRulesTest, HintShowsTheFirstUntriedPieceStillInTheTrayElseTheFirstLeft) {
  const struct {
    std::vector<bool> inTray, tried;
    int slot;
  } cases[] = {
      {{true, true, true}, {false, false, false}, 0},
      // slots 0 and 1 placed: the first slot left, not the count of slots placed
      {{false, false, true}, {true, true, false}, 2},
      {{false, true, true, true}, {true, false, true, false}, 1},
      {{true, true, true}, {true, false, true}, 1},  // tried on a wrong cell: skipped
      {{true, true}, {true, true}, 0},  // every piece left tried: still the first of them
      {{false, true, true}, {true, true, true}, 1},
      {{false, false}, {true, true}, -1},  // the tray is empty
  };
  for (const auto& c : cases) EXPECT_EQ(SquareHintSlot(c.inTray, c.tried), c.slot);
}

}  // namespace
}  // namespace game

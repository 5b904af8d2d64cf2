#include "game/activities/blocks/blocks_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"

namespace {

using game::BlockPattern;

TEST(BlocksRules, TheCompletingAnswerFillsExactlyTheGaps) {
  for (const BlockPattern& puzzle : {BlockPattern{1, 1, 1, 1}, BlockPattern{0, 0, 0, 0},
                                     BlockPattern{1, 0, 0, 1, 1, 0, 1, 0, 0}}) {
    const BlockPattern answer = game::CompletingAnswer(puzzle);
    ASSERT_EQ(answer.size(), puzzle.size());
    for (std::size_t i = 0; i < puzzle.size(); ++i) EXPECT_EQ(puzzle[i] + answer[i], 1) << i;
  }
}

TEST(BlocksRules, WrongAnswersNeverLookRightAndNeverRepeatEachOther) {
  engine::Random random(5);
  for (const int side : {2, 3, 4}) {
    for (int deal = 0; deal < 300; ++deal) {
      const BlockPattern puzzle = game::DealBlockPuzzle(random, side);
      ASSERT_EQ(puzzle.size(), static_cast<std::size_t>(side * side));
      const BlockPattern right = game::CompletingAnswer(puzzle);
      const std::vector<BlockPattern> wrong = game::DealWrongAnswers(random, right, 3);
      ASSERT_EQ(wrong.size(), 3u);
      for (std::size_t i = 0; i < wrong.size(); ++i) {
        EXPECT_NE(wrong[i], right);
        EXPECT_EQ(wrong[i].size(), right.size());
        for (std::size_t j = i + 1; j < wrong.size(); ++j) EXPECT_NE(wrong[i], wrong[j]);
      }
    }
  }
}

TEST(BlocksRules, PuzzleCellsAreBlocksAboutHalfTheTime) {
  engine::Random random(9);
  int blocks = 0, cells = 0;
  for (int deal = 0; deal < 500; ++deal)
    for (const int cell : game::DealBlockPuzzle(random, 4)) {
      blocks += cell;
      ++cells;
    }
  EXPECT_NEAR(static_cast<double>(blocks) / cells, 0.5, 0.03);
}

}  // namespace

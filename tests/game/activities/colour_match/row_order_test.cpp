/*
 * Checks how DrawRowOrder turns a run of draws into the order of a row, and how picture paths are
 * put together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/activities/colour_match/row_order.h"

namespace {

// Each place takes the number at the drawn index of those still left.
TEST(RowOrderTest, EachPlaceTakesTheDrawnNumberOfThoseLeft) {
  struct Case {
    int pairs;
    std::vector<int> draws;
    std::vector<int> order;
  };
  // For 4 pairs and draws 2, 0, 1, 0: from 0 1 2 3 take 2, from 0 1 3 take 0, from 1 3 take 3, and
  // 1 is left.
  const Case cases[] = {
      {5, {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},
      {5, {4, 3, 2, 1, 0}, {4, 3, 2, 1, 0}},
      {4, {2, 0, 1, 0}, {2, 0, 3, 1}},
      {3, {7, -1, 0}, {0, 1, 2}},  // out of range: the first left
      {0, {}, {}},
  };
  for (const Case& c : cases) {
    std::size_t next = 0;
    std::vector<std::pair<int, int>> ranges;
    const auto draw = [&](int min, int max) {
      ranges.emplace_back(min, max);
      return c.draws[next++];
    };
    EXPECT_EQ(game::DrawRowOrder(c.pairs, draw), c.order);
    ASSERT_EQ(ranges.size(), static_cast<std::size_t>(c.pairs));
    // One number fewer is left at each place, so the upper bound falls by one, down to 1.
    for (std::size_t i = 0; i < ranges.size(); ++i)
      EXPECT_EQ(ranges[i], (std::pair<int, int>{0, c.pairs - static_cast<int>(i)}));
  }
}

TEST(RowOrderTest, PicturePathsNameTheSetTheRowAndThePair) {
  EXPECT_EQ(game::ColorMatchPicturePath(3, "b_", 2), "ColorMatchActivity/set_3/b_2");
  EXPECT_EQ(game::ColorMatchPicturePath(16, "a_", 0), "ColorMatchActivity/set_16/a_0");
}

}  // namespace

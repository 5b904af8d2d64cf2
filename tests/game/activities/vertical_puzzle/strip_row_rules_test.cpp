#include "game/activities/vertical_puzzle/strip_row_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "engine/core/random.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A row at rest: strip i in slot i, slots one unit apart.
std::vector<RowStrip> Row(int strips) {
  std::vector<RowStrip> row;
  for (int i = 0; i < strips; ++i) row.push_back({i, static_cast<float>(i), false});
  return row;
}

std::vector<int> Slots(const std::vector<RowStrip>& row) {
  std::vector<int> slots;
  for (const RowStrip& strip : row) slots.push_back(strip.num);
  return slots;
}

// Takes a copy, so sorting leaves the caller's order alone. Sorted, a permutation has value i at
// index i.
bool IsPermutation(std::vector<int> slots) {
  std::sort(slots.begin(), slots.end());
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i] != static_cast<int>(i)) return false;
  return true;
}

// True as soon as one number equals its index: {2, 1, 0} counts because of the 1 in the middle,
// {1, 2, 0} has no such number.
TEST(StripRowRulesTest, NumberInPlace) {
  EXPECT_TRUE(IsNumberInPlace({0, 2, 1}));
  EXPECT_TRUE(IsNumberInPlace({2, 1, 0}));
  EXPECT_FALSE(IsNumberInPlace({1, 2, 0}));
  EXPECT_FALSE(IsNumberInPlace({}));
}

TEST(StripRowRulesTest, ShuffleLeavesNoStripInItsOwnSlot) {
  engine::Random random(5);
  std::set<std::vector<int>> seen;
  for (int strips : {2, 3, 5}) {
    for (int round = 0; round < 100; ++round) {
      std::vector<int> list(static_cast<size_t>(strips));
      std::iota(list.begin(), list.end(), 0);
      ShuffleList(random, list);
      EXPECT_FALSE(IsNumberInPlace(list));
      EXPECT_TRUE(IsPermutation(list));
      seen.insert(list);
    }
  }
  EXPECT_EQ(seen.count({1, 0}), 1u);
  EXPECT_GT(seen.size(), 20u);  // 2 of 3 strips, and many of the 44 orders of 5
}

TEST(StripRowRulesTest, ShuffleKeepsAListAlreadyDeranged) {
  engine::Random random(1);
  std::vector<int> list{1, 2, 0};
  ShuffleList(random, list);
  EXPECT_THAT(list, ElementsAre(1, 2, 0));
  std::vector<int> single{0};
  ShuffleList(random, single);  // cannot be deranged: must return, not spin
  EXPECT_THAT(single, ElementsAre(0));
}

TEST(StripRowRulesTest, NeighbourSlidesOnlyOnceTheHeldStripComesWithinTheMargin) {
  std::vector<RowStrip> row = Row(3);
  row[0].x = 0.6f;  // 0.4 short of its right neighbour
  EXPECT_THAT(MakeRoom(row, 0, 0.3f), IsEmpty());
  // Now 0.25 short, inside the margin of 0.3: the two strips swap slot numbers at once, and the
  // neighbour is marked as sliding.
  row[0].x = 0.75f;
  EXPECT_THAT(MakeRoom(row, 0, 0.3f), ElementsAre(1u));
  EXPECT_THAT(Slots(row), ElementsAre(1, 0, 2));
  EXPECT_TRUE(row[1].sliding);
}

TEST(StripRowRulesTest, FastDragPastTheWholeRowSlidesEveryStripOneSlot) {
  for (float to : {4.5f, 9.0f}) {
    std::vector<RowStrip> row = Row(5);
    row[0].x = to;
    EXPECT_THAT(MakeRoom(row, 0, 0.3f), ElementsAre(1u, 2u, 3u, 4u));
    EXPECT_THAT(Slots(row), ElementsAre(4, 0, 1, 2, 3));
  }
  // Leftwards from the last slot, nearest neighbour first: the slots stay a permutation.
  std::vector<RowStrip> row = Row(5);
  row[4].x = -1.0f;
  EXPECT_THAT(MakeRoom(row, 4, 0.3f), ElementsAre(3u, 2u, 1u, 0u));
  EXPECT_THAT(Slots(row), ElementsAre(1, 2, 3, 4, 0));
}

TEST(StripRowRulesTest, SlidingNeighbourStopsTheWalkUntilItArrives) {
  std::vector<RowStrip> row = Row(4);
  row[1].sliding = true;
  row[0].x = 3.5f;
  // The held strip is past all the others, yet strip 1 has not arrived, so even strips 2 and 3
  // behind it stay put.
  EXPECT_THAT(MakeRoom(row, 0, 0.3f), IsEmpty());
  row[1].sliding = false;
  EXPECT_THAT(MakeRoom(row, 0, 0.3f), ElementsAre(1u, 2u, 3u));
}

TEST(StripRowRulesTest, ComingBackRestoresTheOrder) {
  std::vector<RowStrip> row = Row(4);
  // Past slots 1 and 2 but 0.4 short of slot 3, so strip 3 does not move.
  row[0].x = 2.6f;
  MakeRoom(row, 0, 0.3f);
  EXPECT_THAT(Slots(row), ElementsAre(2, 0, 1, 3));
  // The two strips have arrived in their new slots; the finger goes back to the start.
  row[1] = {0, 0.0f, false};
  row[2] = {1, 1.0f, false};
  row[0].x = 0.0f;
  EXPECT_THAT(MakeRoom(row, 0, 0.3f), ElementsAre(2u, 1u));
  EXPECT_THAT(Slots(row), ElementsAre(0, 1, 2, 3));
}

TEST(StripRowRulesTest, RandomDragsKeepTheSlotsAPermutation) {
  engine::Random random(9);
  std::vector<RowStrip> row = Row(6);
  for (int step = 0; step < 2000; ++step) {
    const auto held = static_cast<size_t>(step / 50 % 6);
    row[held].x = random.Range(-2.0f, 8.0f);
    for (size_t i : MakeRoom(row, held, 0.3f)) row[i].x = static_cast<float>(row[i].num);
    for (RowStrip& strip : row)
      if (random.Value() < 0.5f) strip.sliding = false;
    ASSERT_TRUE(IsPermutation(Slots(row))) << "step " << step;
  }
}

}  // namespace
}  // namespace game

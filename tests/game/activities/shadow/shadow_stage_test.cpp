#include "game/activities/shadow/shadow_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "game/activities/shadow/shadow_data.h"

namespace {

TEST(ShadowStageTest, PicturesPerStageGrowWithTheLevel) {
  struct Case {
    int level, pictures;
  };
  // Level 6 still has 4 pictures, where level / 2 + 2 would already give 5.
  for (const Case c : {Case{0, 2}, {1, 2}, {2, 3}, {3, 3}, {4, 4}, {6, 4}, {7, 5}, {49, 5}}) {
    game::ShadowData data;
    data.currentLevel = c.level;
    EXPECT_EQ(data.GetCurrentLevelImagesCount(), c.pictures) << "level " << c.level;
    EXPECT_EQ(data.GetNumStagesInLevel(), 3);
  }
}

TEST(ShadowStageTest, AStageShowsDifferentPicturesInTwoIndependentOrders) {
  bool ordersDiffered = false;
  std::set<int> seen;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    engine::Random random(seed);
    const game::ShadowStage stage = game::DealShadowStage(random, 5, 12);
    ASSERT_EQ(stage.pictures.size(), 5u);
    const std::set<int> pictures(stage.pictures.begin(), stage.pictures.end());
    EXPECT_EQ(pictures.size(), 5u) << "a picture came twice";
    EXPECT_EQ(pictures, std::set<int>(stage.shadows.begin(), stage.shadows.end()));
    EXPECT_GE(*pictures.begin(), 1);
    EXPECT_LE(*pictures.rbegin(), 12);
    ordersDiffered = ordersDiffered || stage.pictures != stage.shadows;
    seen.insert(pictures.begin(), pictures.end());
  }
  EXPECT_TRUE(ordersDiffered) << "the shadows always stood under their pictures";
  EXPECT_EQ(seen.size(), 12u) << "every picture comes up sometimes";
  // Asking for more than there are gives all of them, once each.
  engine::Random random(1);
  EXPECT_EQ(game::DealShadowStage(random, 20, 12).pictures.size(), 12u);
}

TEST(ShadowStageTest, TheHintShowsTheLastPictureNotYetMatched) {
  // The answer is an index from 0. The same 0 comes back when nothing is left to match or the list
  // is empty, so it does not by itself mean that picture 0 is open.
  EXPECT_EQ(game::ShadowHintPicture({false, false, false}), 2);
  EXPECT_EQ(game::ShadowHintPicture({false, true, true}), 0);
  EXPECT_EQ(game::ShadowHintPicture({true, false, true}), 1);
  EXPECT_EQ(game::ShadowHintPicture({true, true}), 0);
  EXPECT_EQ(game::ShadowHintPicture({}), 0);
}

}  // namespace

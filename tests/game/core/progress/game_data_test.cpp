#include "game/core/progress/game_data.h"
#include "game/activities/blocks/blocks_activity_data.h"
#include "game/activities/find_odd/find_the_odd_data.h"
#include "game/activities/image_match/sort_image_activity_data.h"
#include "game/activities/memory/memory_activity_data.h"
#include "game/activities/number_maze/math_maze_activity_data.h"
#include "game/activities/shadow/shadow_data.h"
#include "game/activities/spot_difference/diff_activity_data.h"
#include "game/activities/square_puzzle/square_puzzle_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>
#include <vector>

using game::ActivityData;
using game::ActivityID;
using game::GameData;
using game::LevelData;

namespace {

// Reduces the level list to its star counts in order, so that one comparison checks both its
// length and its values.
std::vector<int> Stars(const ActivityData& a) {
  std::vector<int> stars;
  for (const LevelData& level : a.levelsData.levelsData) stars.push_back(level.starsCollected);
  return stars;
}

}  // namespace

TEST(ActivityData, FinishingANewLevelRecordsItAndMovesOn) {
  game::BlocksActivityData blocks;
  blocks.AdvanceLevel(3);
  ASSERT_EQ(blocks.levelsData.levelsData.size(), 1u);
  const LevelData& first = blocks.levelsData.levelsData[0];
  EXPECT_EQ(first.levelNum, 0);
  EXPECT_TRUE(first.played);
  EXPECT_EQ(first.starsCollected, 3);
  EXPECT_EQ(blocks.starCollected, 3);
  EXPECT_EQ(blocks.currentLevel, 1);
}

TEST(ActivityData, AReplayWithANewResultAddsTheWholeNewCountAndAnEqualOneNothing) {
  game::BlocksActivityData blocks;
  blocks.AdvanceLevel(3);
  // Going back to level 0 turns the next AdvanceLevel into a replay.
  blocks.currentLevel = 0;
  blocks.AdvanceLevel(2);
  // The entry is overwritten, 3 to 2, while the total grows to 3 + 2 = 5. The total is therefore
  // not the sum of the entries and cannot be rebuilt from them.
  EXPECT_EQ(Stars(blocks), std::vector<int>{2});
  EXPECT_EQ(blocks.starCollected, 5);
  EXPECT_EQ(blocks.currentLevel, 1);

  blocks.currentLevel = 0;
  blocks.AdvanceLevel(2);
  EXPECT_EQ(Stars(blocks), std::vector<int>{2});
  EXPECT_EQ(blocks.starCollected, 5);
  EXPECT_EQ(blocks.currentLevel, 1);
}

TEST(ActivityData, TheLastLevelMovesOnePastTheEndAndNoFurther) {
  game::SquarePuzzleData square;  // 13 levels
  // Thirteen calls lead from level 0 to 13, one past the last index, 12.
  for (int i = 0; i < 13; ++i) square.AdvanceLevel(1);
  EXPECT_EQ(square.currentLevel, 13);
  square.AdvanceLevel(2);  // "finishing" level 13 appends, but the level stays
  EXPECT_EQ(square.currentLevel, 13);
  // The list can grow longer than the level count, so its size is no measure of the levels that
  // exist.
  EXPECT_EQ(square.levelsData.levelsData.size(), 14u);

  // Spot the difference runs to the program's 37 levels, not the stored 15.
  game::DiffActivityData diff;
  diff.currentLevel = 36;
  diff.AdvanceLevel(3);
  EXPECT_EQ(diff.currentLevel, 37);
  EXPECT_EQ(diff.numLevels, 15);
}

TEST(ActivityData, StarCountsDoNotOverflow) {
  game::BlocksActivityData blocks;
  // Adding 3 would pass INT_MAX by 2, and signed overflow is undefined in C++, so the sum has to
  // be limited before it is formed.
  blocks.starCollected = INT_MAX - 1;
  blocks.AdvanceLevel(3);
  EXPECT_EQ(blocks.starCollected, INT_MAX);
}

TEST(ActivityData, TimeForLevelFallsFromTenToFiveSeconds) {
  game::ShadowData shadow;
  // Values on both sides of each step: 10 s for level 0, 7 s for levels 1 and 2, and 5 s from
  // level 3 to the last, 49.
  const std::pair<int, int64_t> cases[] = {{0, 10000}, {1, 7000}, {2, 7000}, {3, 5000}, {49, 5000}};
  for (auto [level, millis] : cases) {
    shadow.currentLevel = level;
    EXPECT_EQ(shadow.GetTimeForLevel(), millis) << "level " << level;
  }
}

TEST(GameData, FreshRecordHasTheConstructorValues) {
  const GameData data;
  EXPECT_EQ(data.activeActivityID, ActivityID::DIFF);
  EXPECT_TRUE(data.showNewBadgesv2);
  EXPECT_FALSE(data.initialized);
  EXPECT_EQ(data.RecordOf<game::MathMazeActivityData>(game::ActivityID::MATH_MAZE).currentLevel, 1);
  const std::pair<ActivityID, int> levelCounts[] = {
      {ActivityID::DIFF, 37},
      {ActivityID::BLOCKS, 50},
      {ActivityID::SUM, 50},
      {ActivityID::MATCH, 17},
      {ActivityID::CUBE, 40},
      {ActivityID::IMAGE_MATCH, 50},
      {ActivityID::CROSSWORD, 20},
      {ActivityID::SQUARE_PUZZLE, 13},
      {ActivityID::VERTICAL_PUZZLE, 25},
      {ActivityID::FIND_ODD, 37},
      {ActivityID::SHADOW, 50},
      {ActivityID::MATH_MAZE, 50},
      {ActivityID::MEMORY, 50},
  };
  for (auto [id, levels] : levelCounts)
    EXPECT_EQ(data.GetActivityData(id).getNumLevels(), levels) << game::ActivityIDName(id);
}

TEST(GameData, GetActivityDataMapsEveryIdAndSendsTheRestToSpotTheDifference) {
  GameData data;
  EXPECT_EQ(&data.GetActivityData(ActivityID::BLOCKS),
            &data.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS));
  EXPECT_EQ(&data.GetActivityData(ActivityID::IMAGE_MATCH),
            &data.RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH));
  EXPECT_EQ(&data.GetActivityData(ActivityID::FIND_ODD),
            &data.RecordOf<game::FindTheOddData>(game::ActivityID::FIND_ODD));
  EXPECT_EQ(&data.GetActivityData(ActivityID::MEMORY),
            &data.RecordOf<game::MemoryActivityData>(game::ActivityID::MEMORY));
  for (int value : {-1, 0, 13, -7, 1000})
    EXPECT_EQ(&data.GetActivityData(static_cast<ActivityID>(value)),
              &data.RecordOf<game::DiffActivityData>(game::ActivityID::DIFF))
        << value;
  // Every id reaches a record of its own.
  std::set<const ActivityData*> distinct;
  for (int value = 0; value < 13; ++value)
    distinct.insert(&data.GetActivityData(static_cast<ActivityID>(value)));
  EXPECT_EQ(distinct.size(), 13u);
}

TEST(GameData, TotalStarsCountEveryActivityIncludingMemory) {
  GameData data;
  data.RecordOf<game::MemoryActivityData>(game::ActivityID::MEMORY).AdvanceLevel(3);
  data.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).AdvanceLevel(2);
  EXPECT_EQ(data.GetTotalStars(), 5);
  data.RecordOf<game::DiffActivityData>(game::ActivityID::DIFF).starCollected = INT_MAX;
  EXPECT_EQ(data.GetTotalStars(), INT_MAX);  // held in range, not wrapped negative
}

TEST(GameData, SpendingStarsTakesThemFromTheSquarePuzzleWhenTheTotalCoversThem) {
  GameData data;
  data.DecreaseStarCount(1);
  EXPECT_EQ(data.GetTotalStars(), 0);
  EXPECT_EQ(data.RecordOf<game::SquarePuzzleData>(game::ActivityID::SQUARE_PUZZLE).starCollected,
            0);

  data.RecordOf<game::MemoryActivityData>(game::ActivityID::MEMORY).starCollected = 5;
  data.DecreaseStarCount(1);
  EXPECT_EQ(data.GetTotalStars(), 4);
  EXPECT_EQ(data.RecordOf<game::SquarePuzzleData>(game::ActivityID::SQUARE_PUZZLE).starCollected,
            -1);
  data.DecreaseStarCount(5);
  EXPECT_EQ(data.GetTotalStars(), 4);
}

TEST(GameData, GainedStarsFlag) {
  GameData data;
  data.SetActiveActivityGainedStars();
  EXPECT_TRUE(data.IsActiveActivityGainedStars());
  data.UnsetActiveActivityGainedStars();
  EXPECT_FALSE(data.isActiveActivityGainedStars);
}

TEST(ActivityID, NamesAreTheAnalyticsTexts) {
  EXPECT_EQ(game::ActivityIDName(ActivityID::EMPTY), "EMPTY");
  EXPECT_EQ(game::ActivityIDName(ActivityID::DIFF), "DIFF");
  EXPECT_EQ(game::ActivityIDName(ActivityID::FIND_ODD), "FIND_ODD");
  EXPECT_EQ(game::ActivityIDName(ActivityID::MATH_MAZE), "MATH_MAZE");
  EXPECT_EQ(game::ActivityIDName(ActivityID::MEMORY), "MEMMORY");
  EXPECT_EQ(game::ActivityIDName(static_cast<ActivityID>(13)), "");
  EXPECT_EQ(game::ActivityIDName(static_cast<ActivityID>(-2)), "");
}

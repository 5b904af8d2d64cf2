// The small level rules and content cursors of the per-activity progress records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/activities/blocks/blocks_activity_data.h"
#include "game/activities/colour_match/color_match_activity_data.h"
#include "game/activities/find_odd/find_the_odd_data.h"
#include "game/activities/image_match/sort_image_activity_data.h"
#include "game/activities/memory/memory_activity_data.h"
#include "game/activities/number_maze/math_maze_activity_data.h"
#include "game/activities/shadow/shadow_data.h"
#include "game/activities/square_puzzle/square_puzzle_data.h"
#include "game/activities/sums/sum_activity_data.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_data.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_names.h"

using namespace game;

namespace {

// f(level) for each level of the table, on a record of type R.
template <class R, class F>
std::vector<int> PerLevel(F f, int levels) {
  // The same record serves each level, so f should depend on currentLevel alone; a getter that
  // also moves a cursor would carry its state from one level into the next.
  R record;
  std::vector<int> out;
  for (int level = 0; level < levels; ++level) {
    record.currentLevel = level;
    out.push_back(f(record));
  }
  return out;
}

}  // namespace

TEST(ActivityRecords, LevelRulesFollowTheLevelNumber) {
  using V = std::vector<int>;
  EXPECT_EQ(PerLevel<BlocksActivityData>([](auto& r) { return r.GetStagesInLevel(); }, 9),
            (V{3, 3, 3, 4, 4, 4, 4, 5, 5}));
  EXPECT_EQ(PerLevel<BlocksActivityData>([](auto& r) { return r.GetDimInLevel(); }, 5),
            (V{2, 3, 3, 4, 4}));
  EXPECT_EQ(PerLevel<SumActivityData>([](auto& r) { return r.GetStagesInLevel(); }, 9),
            (V{3, 3, 3, 4, 4, 4, 4, 5, 5}));
  EXPECT_EQ(PerLevel<ShadowData>([](auto& r) { return r.GetCurrentLevelImagesCount(); }, 9),
            (V{2, 2, 3, 3, 4, 4, 4, 5, 5}));
  EXPECT_EQ(PerLevel<MemoryActivityData>([](auto& r) { return r.GetDimOfLevel(); }, 14),
            (V{2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4}));
  EXPECT_EQ(PerLevel<SquarePuzzleData>([](auto& r) { return r.GetCurrentLevelDim(); }, 14),
            (V{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4}));
  EXPECT_EQ(PerLevel<MathMazeActivityData>([](auto& r) { return r.GetColsInLevel(); }, 8),
            (V{3, 3, 3, 3, 4, 5, 6, 6}));
  EXPECT_EQ(PerLevel<FindTheOddData>([](auto& r) { return r.GetCurrentImageCount(); }, 8),
            (V{4, 4, 4, 6, 6, 6, 6, 8}));
  EXPECT_EQ(PerLevel<FindTheOddData>([](auto& r) { return r.GetLevelPuzzleCount(); }, 8),
            (V{3, 3, 3, 5, 5, 5, 5, 7}));
  EXPECT_EQ(PerLevel<ColorMatchActivityData>([](auto& r) { return r.GetLevelImagesNum(); }, 17),
            (V{5, 5, 5, 5, 4, 5, 5, 5, 5, 5, 5, 5, 4, 5, 5, 5, 5}));
}

TEST(ActivityRecords, PictureNamesOfTheLevel) {
  SquarePuzzleData square;
  square.currentLevel = 3;
  EXPECT_EQ(square.GetCurrentPuzzleName(), "puzzle_3");

  VerticalPuzzleData vertical;
  EXPECT_EQ(vertical.GetCurrentPuzzleName(), "angel");
  vertical.currentLevel = 15;
  EXPECT_EQ(vertical.GetCurrentPuzzleName(), "image_vertical_0");
  vertical.currentLevel = 24;
  EXPECT_EQ(vertical.GetCurrentPuzzleName(), "image_vertical_9");
  EXPECT_EQ(VerticalPuzzleNames().size(), 25u);
  EXPECT_EQ(vertical.puzzleNames.size(), 15u);
  EXPECT_EQ(vertical.puzzleNames.back(), "unicorn");
}

TEST(ActivityRecords, TablesAreNeverIndexedPastTheirEnd) {
  // After the last level currentLevel is one past it; a stored record may count more levels
  // than the program has pictures.
  VerticalPuzzleData vertical;
  vertical.numLevels = 40;
  vertical.currentLevel = 25;
  EXPECT_EQ(vertical.GetCurrentPuzzleName(), "image_vertical_9");
  EXPECT_EQ(vertical.getNumLevels(), 25);  // the program's count, not the stored one

  ColorMatchActivityData colours;
  for (int level : {17, 30}) {
    colours.currentLevel = level;
    EXPECT_EQ(colours.GetLevelImagesNum(), 5) << level;
  }
}

TEST(ActivityRecords, NumberMazeStartsAtLevelOneAndCyclesItsCharacters) {
  MathMazeActivityData maze;
  EXPECT_EQ(maze.currentLevel, 1);
  std::vector<int> characters;
  for (int i = 0; i < 14; ++i) {
    maze.AdvanceLevel(3);
    characters.push_back(maze.currCharacterIndex);
  }
  // Twelve advances give 2 to 13, the thirteenth goes back to 1 rather than 0, and the fourteenth
  // gives 2. The level has no such cycle: 1 plus 14 advances is 15.
  EXPECT_EQ(characters, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2}));
  EXPECT_EQ(maze.currentLevel, 15);
  EXPECT_EQ(maze.levelsData.levelsData.front().levelNum, 1);
}

TEST(ActivityRecords, ImageMatchPictureCountsAndCursor) {
  // Up to level 10 the count is the level squared plus 2, as in 10 * 10 + 2 = 102. Level 11 would
  // give 123 and is held at 120, the size of the table; from level 20 the count is 30.
  const std::vector<int> expected = {2,   3,   6,   11,  18,  27,  38,  51,  66,  83, 102,
                                     120, 120, 120, 120, 120, 120, 120, 120, 120, 30, 30};
  EXPECT_EQ(PerLevel<SortImageActivityData>([](auto& r) { return r.GetImagesNumForLevel(); }, 22),
            expected);

  SortImageActivityData images;
  EXPECT_EQ(images.GetImagesNamesForLevel(),
            (std::vector<std::string>{"words_apple", "words_architect"}));
  // A replay of the level takes the next names of the table.
  EXPECT_EQ(images.GetImagesNamesForLevel(),
            (std::vector<std::string>{"words_artist", "words_astronaut"}));
  images.currentLevel = 11;  // the whole table, starting at entry 4 and wrapping
  const auto all = images.GetImagesNamesForLevel();
  ASSERT_EQ(all.size(), 120u);
  EXPECT_EQ(all.front(), "words_badminton");
  EXPECT_EQ(all[115], "words_zebra");
  EXPECT_EQ(all[116], "words_apple");
  // The last call took 120 names from entry 4, so the cursor went once around the table of 120 and
  // stands at 4 again.
  EXPECT_EQ(images.imageIndex(), 4);
}

TEST(ActivityRecords, FindTheOddFamiliesRunInOrderAndWrapToTheFirst) {
  FindTheOddData odd;
  EXPECT_EQ(odd.numLevels, 37);
  EXPECT_EQ(odd.GetCurrentImageName(), "bluey");
  EXPECT_EQ(odd.GetCurrentImageName(), "broccoli");
  std::string last;
  for (int i = 2; i < 37; ++i) last = odd.GetCurrentImageName();
  EXPECT_EQ(last, "watermelon");
  EXPECT_EQ(odd.GetCurrentImageName(), "bluey");

  // A stored list of another length wraps at its own end.
  odd.imageName = {"a", "b"};
  // Index 1 is the last entry of this list of two, so the next call gives entry 0: the wrap
  // follows the list's own length and not 37.
  odd.index = 1;
  EXPECT_EQ(odd.GetCurrentImageName(), "a");
}

#include "game/core/menus/shown_levels.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/core/menus/indicators_manager.h"
#include "tests/game/core/menus/menus_fixture.h"

using game::ActivityID;
using menus_test::MenuTest;

TEST(ShownLevels, AStoredLevelCountDecidesOnlyWithinWhatTheProgramCanShow) {
  struct Case {
    int stored;
    int completed;
    int shown;
  };
  const Case cases[] = {
      {50, 0, 50},                                  // as the program has it
      {40, 3, 40},                                  // an older record keeps its own, smaller count
      {10000, 7, 50},                               // never more than the program's levels ...
      {100000, 60, 60},                             // ... unless more are completed
      {INT32_MAX, 100000, game::MAX_SHOWN_LEVELS},  // and never past the ceiling
      {0, 5, 5},                                    // at least the completed levels
      {-3, 12, 12},
      {0, 0, 0},
      {50, 51, 50},  // a record past the last level shows no level that does not exist
  };
  for (const Case& c : cases) {
    game::GameData data;
    game::ActivityData& record = data.GetActivityData(ActivityID::BLOCKS);
    record.numLevels = c.stored;
    record.levelsData.levelsData.resize(static_cast<size_t>(c.completed), {0, true, 3});
    EXPECT_EQ(game::ShownLevelCount(record, game::ProgramLevelCount(ActivityID::BLOCKS)), c.shown)
        << c.stored << " stored, " << c.completed << " completed";
  }
}

TEST(ShownLevels, TheProgramCountFollowsTheProgramWhereTheRecordDoes) {
  EXPECT_EQ(game::ProgramLevelCount(ActivityID::BLOCKS), 50);
  EXPECT_EQ(game::ProgramLevelCount(ActivityID::DIFF), 37);
  const game::GameData data;  // a stored 15 still gives the program's 37
  EXPECT_EQ(game::ShownLevelCount(data.GetActivityData(ActivityID::DIFF),
                                  game::ProgramLevelCount(ActivityID::DIFF)),
            37);
}

TEST_F(MenuTest, AHugeStoredLevelCountBuildsOnlyThePagesOfTheActivitysOwnLevels) {
  record(ActivityID::BLOCKS).numLevels = 100000;
  Complete(ActivityID::BLOCKS, 4);
  OpenLevels(ActivityID::BLOCKS);
  EXPECT_EQ(panel().pagesNum(), 5);
  EXPECT_EQ(menu.indicators->transform().childCount(), 5);
  EXPECT_EQ(record(ActivityID::BLOCKS).numLevels, 100000);  // the record keeps what it stored
}

TEST_F(MenuTest, ALevelCountOfZeroStillShowsTheCompletedLevelsOpen) {
  record(ActivityID::BLOCKS).numLevels = 0;
  Complete(ActivityID::BLOCKS, 12);
  OpenLevels(ActivityID::BLOCKS);
  ASSERT_EQ(panel().pagesNum(), 2);
  for (int level = 0; level < 12; ++level) EXPECT_FALSE(Locked(level / 10, level % 10)) << level;
}

TEST_F(MenuTest, EveryNumberOnTheMenuShrinksToFitItsBox) {
  data().GetActivityData(game::ActivityID::SQUARE_PUZZLE).starCollected =
      12345;  // a total of five digits
  Complete(ActivityID::BLOCKS, 12);
  OpenLevels(ActivityID::BLOCKS);
  int numbers = 0;
  h.world().ForEachObject([&](engine::GameObject& object) {
    const auto* label = object.GetComponent<engine::Text>();
    if (!label || label->text.empty() ||
        label->text.find_first_not_of("0123456789") != std::string::npos)
      return;
    ++numbers;
    EXPECT_TRUE(label->shrinkToFit) << object.name << " shows " << label->text;
  });
  EXPECT_GT(numbers, 10);  // the counter, the tiles' levels and the level buttons
}

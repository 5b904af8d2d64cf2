#include "game/core/progress/game_data_json.h"
#include "game/activities/blocks/blocks_activity_data.h"
#include "game/activities/colour_match/color_match_activity_data.h"
#include "game/activities/crossword/crossword_activity_data.h"
#include "game/activities/cube/cube_activity_data.h"
#include "game/activities/find_odd/find_the_odd_data.h"
#include "game/activities/image_match/sort_image_activity_data.h"
#include "game/activities/memory/memory_activity_data.h"
#include "game/activities/number_maze/math_maze_activity_data.h"
#include "game/activities/shadow/shadow_data.h"
#include "game/activities/spot_difference/diff_activity_data.h"
#include "game/activities/square_puzzle/square_puzzle_data.h"
#include "game/activities/sums/sum_activity_data.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "game/core/progress/game_data.h"
#include "tests/game/core/progress/fresh_record_text.h"

using engine::LogCapture;
using engine::LogLevel;
using game::ActivityID;
using game::GameData;

namespace {

// Gives each call a scratch buffer of its own and returns a separate string, so the result does
// not depend on that buffer.
std::string Write(const GameData& data) {
  std::string buffer;
  return std::string(game::WriteGameDataJson(data, buffer));
}

// EXPECT_TRUE rather than ASSERT_TRUE, because an ASSERT cannot be used in a function that returns
// a value; after a failed read the caller's checks still run on the record.
GameData Read(const std::string& text) {
  GameData data;
  EXPECT_TRUE(game::ReadGameDataJson(text, data)) << text;
  return data;
}

}  // namespace

TEST(GameDataJson, AFreshRecordWritesTheStoredForm) {
  GameData data;
  // This and the next line set the two fields in which a first-start record differs from a
  // constructed one.
  data.activeActivityID = ActivityID::EMPTY;
  data.initialized = true;
  // Old content shows that the writer replaces the buffer's text instead of adding to it.
  std::string buffer = "left over from an earlier frame";
  EXPECT_EQ(game::WriteGameDataJson(data, buffer), testing_support::kFirstStartRecordText);
  // The buffer is only scratch space: a second write into it gives the same text.
  EXPECT_EQ(game::WriteGameDataJson(data, buffer), testing_support::kFirstStartRecordText);
}

TEST(GameDataJson, AnEntryOfTheLevelListHasItsThreeFields) {
  GameData data;
  data.RecordOf<game::CubeActivityData>(game::ActivityID::CUBE).AdvanceLevel(3);
  EXPECT_NE(
      Write(data).find(
          R"("cubeActivityData":{"currentLevel":1,"starCollected":3,"numLevels":40,)"
          R"("levelsData":{"levelsData":[{"levelNum":0,"played":true,"starsCollected":3}]}})"),
      std::string::npos);
}

TEST(GameDataJson, ARecordWithProgressReadsBackAsItWasWritten) {
  GameData data;
  data.activeActivityID = ActivityID::SHADOW;
  for (int i = 0; i < 5; ++i)
    data.RecordOf<game::ShadowData>(game::ActivityID::SHADOW).AdvanceLevel(i % 4);
  data.RecordOf<game::MathMazeActivityData>(game::ActivityID::MATH_MAZE).AdvanceLevel(2);
  data.RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH)
      .GetImagesNamesForLevel();
  data.RecordOf<game::FindTheOddData>(game::ActivityID::FIND_ODD).GetCurrentImageName();
  data.RecordOf<game::SquarePuzzleData>(game::ActivityID::SQUARE_PUZZLE).starCollected = -3;
  data.isActiveActivityGainedStars = true;
  data.showNewBadgesv2 = false;
  // Names from an older version could hold anything JSON can carry.
  data.RecordOf<game::VerticalPuzzleData>(game::ActivityID::VERTICAL_PUZZLE).puzzleNames = {
      "quote\"back\\slash", "tab\tnew\nline\x01", "caf\xC3\xA9", ""};

  const std::string text = Write(data);
  ASSERT_FALSE(nlohmann::json::parse(text, nullptr, false).is_discarded()) << text;
  const GameData back = Read(text);
  EXPECT_EQ(Write(back), text);
  EXPECT_EQ(back.RecordOf<game::ShadowData>(game::ActivityID::SHADOW).currentLevel, 5);
  EXPECT_EQ(back.RecordOf<game::ShadowData>(game::ActivityID::SHADOW).starCollected,
            0 + 1 + 2 + 3 + 0);
  EXPECT_EQ(
      back.RecordOf<game::MathMazeActivityData>(game::ActivityID::MATH_MAZE).currCharacterIndex, 2);
  EXPECT_EQ(back.RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH).imageIndex(),
            2);
  EXPECT_EQ(back.RecordOf<game::FindTheOddData>(game::ActivityID::FIND_ODD).index, 0);
  EXPECT_EQ(back.RecordOf<game::SquarePuzzleData>(game::ActivityID::SQUARE_PUZZLE).starCollected,
            -3);
  EXPECT_EQ(back.RecordOf<game::VerticalPuzzleData>(game::ActivityID::VERTICAL_PUZZLE).puzzleNames,
            data.RecordOf<game::VerticalPuzzleData>(game::ActivityID::VERTICAL_PUZZLE).puzzleNames);
  EXPECT_EQ(back.activeActivityID, ActivityID::SHADOW);  // the reader keeps it; the load resets it
}

TEST(GameDataJson, AReadStartsFreshAndTakesOnlyWhatTheTextHolds) {
  GameData data;
  data.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).currentLevel =
      9;  // must not survive: a read starts from a fresh record
  ASSERT_TRUE(game::ReadGameDataJson(
      R"({"sumActivityData":{"currentLevel":3},"unknownKey":{"x":1},)"
      R"("colorMatchActivityData":{"setCounters":[1,1]},)"
      R"("crosswordActivityData":{"_words":["zzz"],"_currWordIndex":400,"currentLevel":2}})",
      data));
  EXPECT_EQ(data.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).currentLevel, 0);
  EXPECT_EQ(data.RecordOf<game::SumActivityData>(game::ActivityID::SUM).currentLevel, 3);
  EXPECT_EQ(data.RecordOf<game::SumActivityData>(game::ActivityID::SUM).numLevels, 50);
  EXPECT_TRUE(data.showNewBadgesv2);  // absent from the text, so the badges show again
  EXPECT_EQ(data.RecordOf<game::MemoryActivityData>(game::ActivityID::MEMORY).numLevels, 50);
  // Fields that are never stored keep the program's values even when a text names them.
  EXPECT_EQ(
      data.RecordOf<game::ColorMatchActivityData>(game::ActivityID::MATCH).GetLevelImagesNum(), 5);
  EXPECT_EQ(data.RecordOf<game::CrosswordActivityData>(game::ActivityID::CROSSWORD).GetLevelWords(),
            (std::vector<std::string>{"book", "box"}));
}

TEST(GameDataJson, ATextThatIsNoObjectYieldsNoRecord) {
  for (const char* text : {"", "not json", "{\"a\":", "[]", "5", "null", "\"{}\""}) {
    GameData data;
    data.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).currentLevel = 4;
    EXPECT_FALSE(game::ReadGameDataJson(text, data)) << text;
    EXPECT_EQ(data.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).currentLevel, 0)
        << text;  // a fresh record
  }
}

TEST(GameDataJson, AValueOfTheWrongTypeKeepsItsConstructorValueAndTheRestLoads) {
  struct Case {
    const char* text;
    std::function<void(const GameData&)> check;
  };
  const Case cases[] = {
      {R"({"blocksActivityData":{"currentLevel":"3","starCollected":7}})",
       [](const GameData& d) {
         EXPECT_EQ(d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).currentLevel, 0);
         EXPECT_EQ(d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).starCollected, 7);
       }},
      {R"({"blocksActivityData":{"currentLevel":2.5,"numLevels":99999999999,"starCollected":1}})",
       [](const GameData& d) {
         EXPECT_EQ(d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).currentLevel, 0);
         EXPECT_EQ(d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).numLevels, 50);
         EXPECT_EQ(d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).starCollected, 1);
       }},
      {R"({"cubeActivityData":{"levelsData":5,"currentLevel":2}})",
       [](const GameData& d) {
         EXPECT_TRUE(d.RecordOf<game::CubeActivityData>(game::ActivityID::CUBE)
                         .levelsData.levelsData.empty());
         EXPECT_EQ(d.RecordOf<game::CubeActivityData>(game::ActivityID::CUBE).currentLevel, 2);
       }},
      {R"({"cubeActivityData":{"levelsData":{"levelsData":[{"starsCollected":2},7,{"starsCollected":"x"}]}}})",
       [](const GameData& d) {  // a broken entry keeps its place: entry i is level i
         const auto& levels =
             d.RecordOf<game::CubeActivityData>(game::ActivityID::CUBE).levelsData.levelsData;
         ASSERT_EQ(levels.size(), 3u);
         EXPECT_EQ(levels[0].starsCollected, 2);
         EXPECT_EQ(levels[1].starsCollected, 0);
         EXPECT_TRUE(levels[1].played);
         EXPECT_EQ(levels[2].starsCollected, 0);
       }},
      {R"({"sortImageActivityData":{"_imagesNames":["words_apple",2],"_imageIndex":7}})",
       [](const GameData& d) {
         EXPECT_EQ(d.RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH)
                       .imagesNames()
                       .size(),
                   120u);
         EXPECT_EQ(
             d.RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH).imageIndex(),
             7);
       }},
      {R"({"memmoryActivityData":[],"showNewBadgesv2":"no","shadowData":{"currentLevel":4}})",
       [](const GameData& d) {
         EXPECT_EQ(d.RecordOf<game::MemoryActivityData>(game::ActivityID::MEMORY).numLevels, 50);
         EXPECT_TRUE(d.showNewBadgesv2);
         EXPECT_EQ(d.RecordOf<game::ShadowData>(game::ActivityID::SHADOW).currentLevel, 4);
       }},
      {R"({"blocksActivityData":{"currentLevel":1e400,"starCollected":4},"cubeActivityData":{"currentLevel":-2E+999,"numLevels":123456789012345678901234567890}})",
       [](const GameData& d) {  // numbers no double holds cost only their own fields
         EXPECT_EQ(d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).currentLevel, 0);
         EXPECT_EQ(d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).starCollected, 4);
         EXPECT_EQ(d.RecordOf<game::CubeActivityData>(game::ActivityID::CUBE).currentLevel, 0);
       }},
      {R"({"activeActivityID":"CUBE","isActiveActivityGainedStras":1,"findTheOddData":null})",
       [](const GameData& d) {
         EXPECT_EQ(d.activeActivityID, ActivityID::DIFF);
         EXPECT_FALSE(d.isActiveActivityGainedStars);
         EXPECT_EQ(d.RecordOf<game::FindTheOddData>(game::ActivityID::FIND_ODD).index, -1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    c.check(Read(c.text));
    EXPECT_GE(log.Count(LogLevel::Warning, "progress: "), 1);
  }
}

TEST(GameDataJson, ValuesThatWouldIndexPastATableAreBroughtIntoRange) {
  struct Case {
    const char* text;
    const char* warned;  // the field the warning names
    std::function<void(const GameData&)> check;
  };
  const Case cases[] = {
      {R"({"blocksActivityData":{"currentLevel":-4,"starCollected":6}})",
       "blocksActivityData.currentLevel",
       [](const GameData& d) {
         EXPECT_EQ(d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).currentLevel, 0);
         EXPECT_EQ(d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).starCollected, 6);
       }},
      {R"({"blocksActivityData":{"currentLevel":99}})", "blocksActivityData.currentLevel",
       [](const GameData& d) {
         EXPECT_EQ(d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).currentLevel, 50);
       }},
      {R"({"blocksActivityData":{"numLevels":40,"currentLevel":45}})",
       "blocksActivityData.currentLevel",
       [](const GameData& d) {
         EXPECT_EQ(d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).getNumLevels(),
                   40);  // the stored count is kept
         EXPECT_EQ(d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).currentLevel, 40);
       }},
      {R"({"diffActivityData":{"numLevels":15,"currentLevel":40}})",
       "diffActivityData.currentLevel",
       [](const GameData& d) {
         EXPECT_EQ(d.RecordOf<game::DiffActivityData>(game::ActivityID::DIFF).currentLevel,
                   37);  // bounded by the program's 37 levels
         EXPECT_EQ(d.RecordOf<game::DiffActivityData>(game::ActivityID::DIFF).numLevels, 15);
       }},
      {R"({"sumActivityData":{"numLevels":-3}})", "sumActivityData.numLevels",
       [](const GameData& d) {
         EXPECT_EQ(d.RecordOf<game::SumActivityData>(game::ActivityID::SUM).numLevels, 0);
       }},
      {R"({"shadowData":{"levelsData":{"levelsData":[{"starsCollected":7},{"starsCollected":-1},{"starsCollected":2}]}}})",
       "shadowData.levelsData[0].starsCollected",
       [](const GameData& d) {
         const auto& levels =
             d.RecordOf<game::ShadowData>(game::ActivityID::SHADOW).levelsData.levelsData;
         ASSERT_EQ(levels.size(), 3u);
         EXPECT_EQ(levels[0].starsCollected, 3);
         EXPECT_EQ(levels[1].starsCollected, 0);
         EXPECT_EQ(levels[2].starsCollected, 2);
       }},
      {R"({"sortImageActivityData":{"_imageIndex":500}})", "sortImageActivityData._imageIndex",
       [](const GameData& d) {
         EXPECT_EQ(
             d.RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH).imageIndex(),
             119);
       }},
      {R"({"sortImageActivityData":{"_imagesNames":["a","b","c"],"_imageIndex":5}})",
       "sortImageActivityData._imageIndex",
       [](const GameData& d) {
         EXPECT_EQ(
             d.RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH).imagesNames(),
             (std::vector<std::string>{"a", "b", "c"}));
         EXPECT_EQ(
             d.RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH).imageIndex(),
             2);
       }},
      {R"({"sortImageActivityData":{"_imagesNames":[],"_imageIndex":0}})",
       "sortImageActivityData._imagesNames",
       [](const GameData& d) {
         EXPECT_EQ(d.RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH)
                       .imagesNames()
                       .size(),
                   120u);
       }},
      {R"({"findTheOddData":{"index":40}})", "findTheOddData.index",
       [](const GameData& d) {
         EXPECT_EQ(d.RecordOf<game::FindTheOddData>(game::ActivityID::FIND_ODD).index, 36);
       }},
      {R"({"findTheOddData":{"index":-5}})", "findTheOddData.index",
       [](const GameData& d) {
         EXPECT_EQ(d.RecordOf<game::FindTheOddData>(game::ActivityID::FIND_ODD).index, -1);
       }},
      {R"({"findTheOddData":{"imageName":[]}})", "findTheOddData.imageName",
       [](const GameData& d) {
         EXPECT_EQ(d.RecordOf<game::FindTheOddData>(game::ActivityID::FIND_ODD).imageName.size(),
                   37u);
       }},
      {R"({"mathMazeActivityData":{"currCharacterIndex":0}})",
       "mathMazeActivityData.currCharacterIndex",
       [](const GameData& d) {
         EXPECT_EQ(
             d.RecordOf<game::MathMazeActivityData>(game::ActivityID::MATH_MAZE).currCharacterIndex,
             1);
       }},
      {R"({"mathMazeActivityData":{"currCharacterIndex":20}})",
       "mathMazeActivityData.currCharacterIndex",
       [](const GameData& d) {
         EXPECT_EQ(
             d.RecordOf<game::MathMazeActivityData>(game::ActivityID::MATH_MAZE).currCharacterIndex,
             13);
       }},
      {R"({"mathMazeActivityData":{"currCharacterIndex":5,"maxCharacterIndex":0}})",
       "mathMazeActivityData.maxCharacterIndex",
       [](const GameData& d) {
         EXPECT_EQ(
             d.RecordOf<game::MathMazeActivityData>(game::ActivityID::MATH_MAZE).maxCharacterIndex,
             1);
         EXPECT_EQ(
             d.RecordOf<game::MathMazeActivityData>(game::ActivityID::MATH_MAZE).currCharacterIndex,
             1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    c.check(Read(c.text));
    EXPECT_GE(log.Count(LogLevel::Warning, c.warned), 1);
  }
}

TEST(GameDataJson, AStoredRecordInRangeLoadsWithoutAWarning) {
  GameData data;
  data.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).numLevels = 40;
  data.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).currentLevel = 40;
  data.RecordOf<game::DiffActivityData>(game::ActivityID::DIFF).currentLevel =
      30;  // past the stored 15, inside the program's 37
  data.RecordOf<game::FindTheOddData>(game::ActivityID::FIND_ODD).index = 36;
  data.RecordOf<game::MathMazeActivityData>(game::ActivityID::MATH_MAZE).currCharacterIndex = 13;
  LogCapture log;
  const GameData back = Read(Write(data));
  EXPECT_EQ(log.lines().size(), 0u);
  EXPECT_EQ(back.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).currentLevel, 40);
  EXPECT_EQ(back.RecordOf<game::DiffActivityData>(game::ActivityID::DIFF).currentLevel, 30);
}

TEST(GameDataJson, ThePerFrameWriterFollowsEveryChangeOfItsRememberedLists) {
  GameData data;
  game::GameDataTextWriter writer;
  const std::function<void(GameData&)> changes[] = {
      [](GameData&) {},  // unchanged: the remembered texts are copied
      [](GameData& d) {
        d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).AdvanceLevel(3);
      },
      [](GameData& d) {
        d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS)
            .levelsData.levelsData[0]
            .starsCollected = 1;
      },
      [](GameData& d) {
        d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS)
            .levelsData.levelsData[0]
            .played = false;
      },
      [](GameData& d) {
        d.RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH) =
            game::SortImageActivityData();
      },
      [](GameData& d) {
        d.RecordOf<game::FindTheOddData>(game::ActivityID::FIND_ODD).imageName[5] =
            "renamed \"odd\"";
      },
      [](GameData& d) {
        d.RecordOf<game::FindTheOddData>(game::ActivityID::FIND_ODD).imageName.pop_back();
      },
      [](GameData& d) {
        d.RecordOf<game::VerticalPuzzleData>(game::ActivityID::VERTICAL_PUZZLE).puzzleNames.clear();
      },
      [](GameData& d) {
        d.RecordOf<game::MemoryActivityData>(game::ActivityID::MEMORY).levelsData =
            d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS).levelsData;
      },
      [](GameData& d) {
        d.RecordOf<game::BlocksActivityData>(game::ActivityID::BLOCKS)
            .levelsData.levelsData.clear();
      },
      [](GameData& d) { d.RecordOf<game::ShadowData>(game::ActivityID::SHADOW).currentLevel = 7; },
  };
  int step = 0;
  for (const auto& change : changes) {
    change(data);
    EXPECT_EQ(writer.Write(data), Write(data)) << "after change " << step;
    EXPECT_EQ(writer.Write(data), Write(data)) << "again after change " << step;
    ++step;
  }
}

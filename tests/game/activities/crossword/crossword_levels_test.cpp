#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/activities/crossword/crossword_activity_data.h"
#include "game/activities/crossword/crossword_creator.h"
#include "tests/game/activities/crossword/crossword_checks.h"

namespace game {
namespace {

// The real word list and levels: the search has to place every word of every level, every
// time, on the game's 6 x 6 grid.
TEST(CrosswordLevelsTest, EveryLevelPlacesEveryWordEveryTime) {
  engine::Random random(2024);
  CrosswordActivityData data;
  ASSERT_EQ(data.getNumLevels(), 20);
  for (int level = 0; level < data.getNumLevels(); ++level) {
    data.currentLevel = level;
    const std::vector<std::string> levelWords = data.GetLevelWords();
    for (int build = 0; build < 2000; ++build) {
      std::vector<std::string> words = levelWords;
      const CrosswordCreator creator(random, 6, words);
      ASSERT_TRUE(words.empty()) << "level " << level << ", build " << build;
      ExpectEveryWordPlaced(creator, levelWords);
      if (HasFailure()) {
        ADD_FAILURE() << "level " << level << ", build " << build;
        return;
      }
    }
  }
}

}  // namespace
}  // namespace game

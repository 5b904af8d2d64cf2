/*
 * Checks which words of the built-in list a crossword level gets: how many, from which entry, in
 * lower case and wrapping at the end of the list. The start is worked out from currentLevel, so
 * asking twice gives the same words, while currWordIndex is a cursor kept beside it.
 */
#include "game/activities/crossword/crossword_activity_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/activities/crossword/word_list.h"

using game::CrosswordActivityData;
using Words = std::vector<std::string>;

TEST(CrosswordWordList, HoldsTheSevenHundredAndEightWordsInOrder) {
  const auto words = game::CrosswordWords();
  ASSERT_EQ(words.size(), 708u);
  EXPECT_EQ(words[0], "all");
  EXPECT_EQ(words[99], "brown");
  EXPECT_EQ(words[443], "Friday");
  EXPECT_EQ(words[649], "harden");
  EXPECT_EQ(words[707], "they");
  std::map<std::string_view, int> seen;
  for (auto w : words) ++seen[w];
  for (auto twice : {"can", "good", "here", "let", "you", "that", "they", "won"})
    EXPECT_EQ(seen[twice], 2) << twice;
  EXPECT_EQ(
      std::count_if(words.begin(), words.end(), [](auto w) { return w.size() > 6 || w.empty(); }),
      0);
}

TEST(CrosswordActivityData, EachLevelTakesTheWordsAfterThoseOfTheLevelBefore) {
  struct Case {
    int level;
    int firstIndex;
    Words words;
  };
  // Each start is the previous start plus the previous word count, beginning at entry 1: 1 + 2 =
  // 3, 3 + 2 = 5, 5 + 2 = 7, 7 + 3 = 10, 10 + 4 = 14. From level 5 on each level takes five, so
  // level 19 starts at 14 + 5 * 14 = 84.
  const Case cases[] = {
      {0, 1, {"ball", "can"}},
      {1, 3, {"bed", "big"}},
      {2, 5, {"book", "box"}},
      {3, 7, {"boy", "car", "cat"}},
      {4, 10, {"but", "come", "cow", "dad"}},
      {5, 14, {"day", "dog", "fat", "came", "for"}},
      {19, 84, {"base", "bat", "bee", "been", "before"}},
  };
  CrosswordActivityData data;
  for (const Case& c : cases) {
    data.currentLevel = c.level;
    EXPECT_EQ(data.GetLevelWordIndex(), c.firstIndex) << "level " << c.level;
    EXPECT_EQ(data.GetLevelWords(), c.words) << "level " << c.level;
    EXPECT_EQ(data.GetLevelWords(), c.words) << "a rebuild takes the same words";
  }
}

TEST(CrosswordActivityData, WordCountsPerLevel) {
  // A level below 0 gets the smallest count, 2.
  const std::pair<int, int> counts[] = {{0, 2}, {1, 2}, {2, 2},  {3, 3},
                                        {4, 4}, {5, 5}, {19, 5}, {-1, 2}};
  for (auto [level, n] : counts)
    EXPECT_EQ(CrosswordActivityData::GetNumWordsInLevel(level), n) << level;
}

TEST(CrosswordActivityData, WordsAreLowerCasedAndTheListWrapsAround) {
  CrosswordActivityData data;
  data.currentLevel = 90;  // starts at 14 + 5 * 85 = 439; "Friday" is entry 443
  EXPECT_EQ(data.GetLevelWordIndex(), 439);
  EXPECT_EQ(data.GetLevelWords(), (Words{"form", "found", "fourth", "free", "friday"}));

  data.currentLevel = 143;  // starts at 14 + 5 * 138 = 704: the last four words, then "all"
  EXPECT_EQ(data.GetLevelWords(), (Words{"piece", "planet", "surely", "they", "all"}));
  data.currentLevel = 144;
  EXPECT_EQ(data.GetLevelWordIndex(), 1);  // 709 wraps to 1
  data.currentLevel = 2'000'000'000;       // a damaged record: no overflow, still a list index
  EXPECT_GE(data.GetLevelWordIndex(), 0);
  EXPECT_LT(data.GetLevelWordIndex(), 708);
}

TEST(CrosswordActivityData, AdvanceMovesTheCursorPastTheLevelThenRecordsIt) {
  CrosswordActivityData data;
  data.GetLevelWords();
  // Level 0 starts at entry 1 and takes two words, which puts the cursor at 3.
  EXPECT_EQ(data.currWordIndex(), 3);
  data.AdvanceLevel(2);
  EXPECT_EQ(data.currWordIndex(), 5);
  EXPECT_EQ(data.currentLevel, 1);
  EXPECT_EQ(data.starCollected, 2);
  // Level 1 takes entries 3 and 4 although the cursor stands at 5: the start comes from the level
  // number, not from the cursor.
  EXPECT_EQ(data.GetLevelWords(), (Words{"bed", "big"}));
}

#include "game/activities/memory/memory_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace game {
namespace {

using ::testing::ElementsAre;

struct PictureName {
  int set;
  char version;
  int picture;
};

// Reads "set_<set>/<a|b>_<picture>"; none for anything else.
std::optional<PictureName> Parse(const std::string& name) {
  int set = -1;
  char version = 0;
  int picture = -1;
  // The %n stores how many characters were read and does not add to sscanf's result, so 3 still
  // means three fields. Comparing it with the length refuses trailing text: "set_2/a_0x" reads 9
  // of 10 characters.
  int used = 0;
  if (std::sscanf(name.c_str(), "set_%d/%c_%d%n", &set, &version, &picture, &used) != 3 ||
      used != static_cast<int>(name.size()) || (version != 'a' && version != 'b')) {
    return std::nullopt;
  }
  return PictureName{set, version, picture};
}

TEST(MemoryLayoutTest, PairsAndCardsFollowTheLevel) {
  // Levels 3 and 4, and 11 and 12, stand on either side of the steps to three and four pairs.
  const struct {
    int level;
    int pairs;
  } cases[] = {{0, 2}, {3, 2}, {4, 3}, {11, 3}, {12, 4}, {49, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(MemoryPairsForLevel(c.level), c.pairs) << "level " << c.level;
    EXPECT_EQ(MemoryCardsForLevel(c.level), 2 * c.pairs) << "level " << c.level;
  }
}

TEST(MemoryLayoutTest, FirstTenLevelsUseTheFixedTable) {
  engine::Random random(1);
  EXPECT_THAT(MemoryPictureNames(random, 0), ElementsAre("set_13/a_1", "set_14/a_0"));
  EXPECT_THAT(MemoryPictureNames(random, 3), ElementsAre("set_2/a_0", "set_2/b_1"));
  EXPECT_THAT(MemoryPictureNames(random, 5), ElementsAre("set_10/a_0", "set_10/a_4", "set_10/b_0"));
  EXPECT_THAT(MemoryPictureNames(random, 9), ElementsAre("set_13/a_1", "set_13/a_2", "set_13/a_4"));
  EXPECT_EQ(MemoryPictureNames(random, 7), MemoryPictureNames(random, 4));
  for (int level = 0; level < 10; ++level) {
    const auto names = MemoryPictureNames(random, level);
    EXPECT_EQ(static_cast<int>(names.size()), MemoryPairsForLevel(level)) << "level " << level;
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << "level " << level << " repeats a picture";
  }
}

TEST(MemoryLayoutTest, LaterLevelsTakeTheFirstPicturesOfOneRandomSet) {
  engine::Random random(21);
  for (const int level : {10, 11, 12, 30}) {
    const int pairs = MemoryPairsForLevel(level);
    std::set<int> sets;
    std::set<char> versions;
    for (int build = 0; build < 400; ++build) {
      const auto names = MemoryPictureNames(random, level);
      ASSERT_EQ(static_cast<int>(names.size()), pairs);
      std::set<int> setsOfBuild;
      for (int k = 0; k < pairs; ++k) {
        const auto picture = Parse(names[static_cast<std::size_t>(k)]);
        ASSERT_TRUE(picture) << names[static_cast<std::size_t>(k)];
        setsOfBuild.insert(picture->set);
        versions.insert(picture->version);
        EXPECT_EQ(picture->picture, k);
      }
      ASSERT_EQ(setsOfBuild.size(), 1u) << "one set per level";
      sets.insert(*setsOfBuild.begin());
    }
    // Every set from 0 to 16 - pairs turns up, and none past it.
    EXPECT_EQ(*sets.begin(), 0) << "level " << level;
    EXPECT_EQ(*sets.rbegin(), 16 - pairs) << "level " << level;
    EXPECT_EQ(static_cast<int>(sets.size()), 17 - pairs) << "level " << level;
    EXPECT_EQ(versions, (std::set<char>{'a', 'b'}));
  }
}

TEST(MemoryLayoutTest, DealingPutsEachPairOnTwoRandomCards) {
  engine::Random random(4);
  std::set<std::vector<int>> deals;
  for (int build = 0; build < 2000; ++build) {
    const auto deal = DealMemoryPairs(random, 3, 6);
    ASSERT_EQ(deal.size(), 6u);
    for (int pair = 0; pair < 3; ++pair) EXPECT_EQ(std::count(deal.begin(), deal.end(), pair), 2);
    deals.insert(deal);
  }
  EXPECT_EQ(deals.size(), 90u);  // 6! / 2^3: every arrangement of three pairs turns up
}

TEST(MemoryLayoutTest, DealingToALayoutOfTheWrongSizeDoesNotOverrun) {
  engine::Random random(2);
  const auto few = DealMemoryPairs(random, 4, 5);  // room for two pairs only
  EXPECT_EQ(std::count(few.begin(), few.end(), NO_PAIR), 1);
  EXPECT_EQ(std::count(few.begin(), few.end(), 0), 2);
  EXPECT_EQ(std::count(few.begin(), few.end(), 1), 2);

  const auto many = DealMemoryPairs(random, 2, 6);
  EXPECT_EQ(std::count(many.begin(), many.end(), NO_PAIR), 2);
  EXPECT_TRUE(DealMemoryPairs(random, 2, 0).empty());
}

}  // namespace
}  // namespace game

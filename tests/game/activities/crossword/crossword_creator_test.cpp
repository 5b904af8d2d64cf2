#include "game/activities/crossword/crossword_creator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "tests/game/activities/crossword/crossword_checks.h"

namespace game {
namespace {

using Grid = CrosswordCreator::Grid;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

const std::string H(CrosswordCreator::HORIZONTAL);
const std::string V(CrosswordCreator::VERTICAL);

// A creator over an empty list: the constructor's search has nothing to do, so the grid starts
// all empty and the test drives the steps itself.
struct EmptyCreator {
  explicit EmptyCreator(int dim, std::uint64_t seed = 1)
      : random(seed), creator(random, dim, words) {}
  engine::Random random;
  std::vector<std::string> words;
  CrosswordCreator creator;
};

// One string per row, with '-' for an empty cell.
Grid Rows(std::initializer_list<std::string> rows) {
  Grid grid;
  for (const auto& row : rows) grid.emplace_back(row.begin(), row.end());
  return grid;
}

using Key = std::tuple<int, int, std::string, bool>;
// Turns positions into tuples that can be compared and printed. The flipped flag is left out, so a
// test that cares about it must read the positions themselves.
std::vector<Key> Keys(const std::vector<Position>& positions) {
  std::vector<Key> keys;
  for (const auto& p : positions) keys.emplace_back(p.row, p.col, std::string(p.dir), p.intersects);
  return keys;
}

TEST(CrosswordCreatorTest, LongestWordIsTheEarliestOfTheLongest) {
  const struct {
    std::vector<std::string> words;
    std::optional<std::string> longest;
  } cases[] = {
      {{"book", "box"}, "book"},
      {{"box", "book"}, "book"},
      {{"boy", "car", "cat"}, "boy"},
      {{"car", "cat"}, "car"},
      {{"day", "dog", "fat", "came", "for"}, "came"},
      {{}, std::nullopt},
  };
  engine::Random random(1);
  for (const auto& c : cases) {
    std::vector<std::string> none;
    CrosswordCreator creator(random, 6, none);
    creator.words = c.words;
    EXPECT_EQ(creator.GetLongestWord(), c.longest) << ::testing::PrintToString(c.words);
  }
}

TEST(CrosswordCreatorTest, CandidatesAreEveryFittingPlacementMarkedWhereTheyCross) {
  EmptyCreator fixture(3);
  auto& creator = fixture.creator;
  // A word of two letters has 12 places in a 3 by 3 grid, 6 in each direction. Three are out
  // because they would put another letter on "cat": across from (0,0), and down from (0,0) and
  // (0,2). The other 9 are expected.
  ASSERT_TRUE(creator.SetWordInPosition("cat", Position(0, 0, H, false, false)));

  // Row 0 reads "cat": "at" fits over its "at" and down from its "a"; every placement that puts
  // a different letter on a written cell is out.
  EXPECT_THAT(Keys(creator.GetAllValidPositions("at")), UnorderedElementsAreArray(std::vector<Key>{
                                                            {0, 1, H, true},
                                                            {1, 0, H, false},
                                                            {1, 1, H, false},
                                                            {2, 0, H, false},
                                                            {2, 1, H, false},
                                                            {1, 0, V, false},
                                                            {0, 1, V, true},
                                                            {1, 1, V, false},
                                                            {1, 2, V, false},
                                                        }));
  // Four letters do not fit a side of 3.
  EXPECT_TRUE(creator.GetAllValidPositions("cart").empty());
}

TEST(CrosswordCreatorTest, AShortWordMayLieInsideALongerOne) {
  EmptyCreator fixture(5);
  auto& creator = fixture.creator;
  ASSERT_TRUE(creator.SetWordInPosition("candy", Position(0, 0, H, false, false)));
  const auto candidates = creator.GetAllValidPositions("can");
  const auto inside = std::find_if(candidates.begin(), candidates.end(), [&](const Position& p) {
    return p.row == 0 && p.col == 0 && p.dir == H;
  });
  ASSERT_NE(inside, candidates.end());
  EXPECT_TRUE(inside->intersects);

  // Writes no new letter, since "can" lies over the start of "candy"; removing it must therefore
  // leave the whole of "candy".
  ASSERT_TRUE(creator.SetWordInPosition("can", *inside));
  creator.RemoveWordFromPosition("can", *inside);
  EXPECT_EQ(creator.grid[0], std::vector<char>({'c', 'a', 'n', 'd', 'y'}));
}

TEST(CrosswordCreatorTest, OrderListPutsCrossingsFirstThenThePreferredDirection) {
  const std::vector<Position> scan = {
      Position(0, 0, H, false, false), Position(0, 1, H, false, true),
      Position(1, 0, H, false, false), Position(0, 0, V, false, false),
      Position(0, 1, V, false, true),  Position(1, 1, V, false, false),
  };
  // An odd count of waiting words prefers horizontal, an even one vertical. The two crossing
  // candidates always trade places: the shuffle never leaves an entry where it is.
  for (const bool odd : {true, false}) {
    EmptyCreator fixture(3);
    fixture.creator.words = odd ? std::vector<std::string>{"x"} : std::vector<std::string>{};
    const auto ordered = fixture.creator.OrderList(scan);
    const std::vector<Key> horizontal = {{0, 0, H, false}, {1, 0, H, false}};
    const std::vector<Key> vertical = {{0, 0, V, false}, {1, 1, V, false}};
    // For one waiting word the result is the two crossings swapped, down (0,1) before across
    // (0,1), then across (0,0) and (1,0), then down (0,0) and (1,1). For no waiting word the last
    // two pairs trade places. Within a pair without crossings the scan order stays.
    std::vector<Key> expected = {{0, 1, V, true}, {0, 1, H, true}};
    for (const auto* part :
         odd ? std::vector{&horizontal, &vertical} : std::vector{&vertical, &horizontal}) {
      expected.insert(expected.end(), part->begin(), part->end());
    }
    EXPECT_EQ(Keys(ordered), expected) << (odd ? "odd" : "even");
  }
}

TEST(CrosswordCreatorTest, TunePositionsShufflesAndSendsFlippedToTheEnd) {
  EmptyCreator fixture(6, 7);
  std::vector<Position> positions;
  for (int i = 0; i < 12; ++i) positions.emplace_back(i / 6, i % 6, H, i % 3 == 0, false);
  const auto before = Keys(positions);

  bool orderChanged = false;
  for (int run = 0; run < 20; ++run) {
    auto tuned = positions;
    fixture.creator.TunePositions(tuned);
    EXPECT_THAT(Keys(tuned), UnorderedElementsAreArray(before));
    const auto firstFlipped =
        std::find_if(tuned.begin(), tuned.end(), [](const Position& p) { return p.flipped; });
    EXPECT_TRUE(
        std::all_of(firstFlipped, tuned.end(), [](const Position& p) { return p.flipped; }));
    orderChanged |= Keys(tuned) != before;
  }
  EXPECT_TRUE(orderChanged);
}

TEST(CrosswordCreatorTest, RemoveRestoresTheGridBeforeThePlacement) {
  EmptyCreator fixture(4);
  auto& creator = fixture.creator;
  const Position ball(0, 0, H, false, false);
  const Position bed(0, 0, V, false, false);
  const Position lid(0, 2, V, false, false);
  ASSERT_TRUE(creator.SetWordInPosition("ball", ball));
  const Grid afterBall = creator.grid;
  ASSERT_TRUE(creator.SetWordInPosition("bed", bed));  // shares the "b"
  ASSERT_TRUE(creator.SetWordInPosition("lid", lid));  // shares the first "l"

  creator.RemoveWordFromPosition("lid", lid);
  creator.RemoveWordFromPosition("bed", bed);
  EXPECT_EQ(creator.grid, afterBall);

  // Undone out of order, a shared letter stays as long as any word still uses it.
  ASSERT_TRUE(creator.SetWordInPosition("bed", bed));
  // Row 0 loses "a", "l" and "l", but the "b" at (0,0) is also the first letter of "bed" and stays
  // until that word goes too.
  creator.RemoveWordFromPosition("ball", ball);
  EXPECT_EQ(creator.grid, Rows({"b---", "e---", "d---", "----"}));
  creator.RemoveWordFromPosition("bed", bed);
  EXPECT_EQ(creator.grid, Rows({"----", "----", "----", "----"}));
  EXPECT_TRUE(creator.GetPlacedWords().empty());
}

TEST(CrosswordCreatorTest, RefusedPlacementsLeaveTheGridAlone) {
  EmptyCreator fixture(4);
  auto& creator = fixture.creator;
  ASSERT_TRUE(creator.SetWordInPosition("ball", Position(0, 0, H, false, false)));
  const Grid before = creator.grid;

  EXPECT_FALSE(creator.SetWordInPosition("cat", Position(0, 0, V, false, false)));  // 'b' != 'c'
  EXPECT_FALSE(creator.SetWordInPosition("cat", Position(2, 2, H, false, false)));  // off right
  EXPECT_FALSE(creator.SetWordInPosition("cat", Position(3, 0, V, false, false)));  // off bottom
  EXPECT_FALSE(creator.SetWordInPosition("cat", Position(-1, 0, H, false, false)));
  creator.RemoveWordFromPosition("ball", Position(1, 0, H, false, false));  // never placed there
  creator.RemoveWordFromPosition("cat", Position(2, 0, H, false, false));   // never placed
  EXPECT_EQ(creator.grid, before);
  EXPECT_EQ(creator.GetPlacedWords().size(), 1u);
}

TEST(CrosswordCreatorTest, FlippedPlacementWritesLastLetterFirst) {
  EmptyCreator fixture(3);
  // The position is still the top cell: the word runs down from (0,1), and the cells get "t", "a",
  // "c".
  ASSERT_TRUE(fixture.creator.SetWordInPosition("cat", Position(0, 1, V, true, false)));
  EXPECT_EQ(fixture.creator.grid, Rows({"-t-", "-a-", "-c-"}));
}

TEST(CrosswordCreatorTest, HandMadeLevelsPlaceEveryWordAndEmptyTheList) {
  const std::vector<std::vector<std::string>> levels = {
      {"ball", "can"},
      {"book", "box"},
      {"boy", "car", "cat"},
      {"day", "dog", "fat", "came", "for"},
      {"candy", "can", "cat", "and", "yes"},
      {"before", "better", "bright", "broken", "bottom"},
  };
  engine::Random random(11);
  for (const auto& level : levels) {
    for (int build = 0; build < 200; ++build) {
      std::vector<std::string> words = level;
      CrosswordCreator creator(random, 6, words);
      EXPECT_TRUE(words.empty());
      ExpectEveryWordPlaced(creator, level);
    }
  }
}

TEST(CrosswordCreatorTest, GridsDifferFromBuildToBuild) {
  engine::Random random(3);
  std::map<Grid, int> seen;
  for (int build = 0; build < 50; ++build) {
    std::vector<std::string> words = {"boy", "car", "cat"};
    seen[CrosswordCreator(random, 6, words).grid]++;
  }
  EXPECT_GT(seen.size(), 40u);
}

TEST(CrosswordCreatorTest, ImpossibleListsUndoEverythingAndKeepTheWords) {
  const struct {
    int dim;
    std::vector<std::string> words;
  } cases[] = {
      {6, {"animal", "because"}},  // "because" has no candidate at all
      {2, {"ab", "cd", "ef"}},     // two words fill the grid; the third never fits
  };
  engine::Random random(1);
  for (const auto& c : cases) {
    std::vector<std::string> words = c.words;
    CrosswordCreator creator(random, c.dim, words);
    EXPECT_FALSE(creator.SolvePuzzle());
    EXPECT_THAT(words, UnorderedElementsAreArray(c.words));
    for (const auto& row : creator.grid) {
      EXPECT_EQ(std::count(row.begin(), row.end(), CrosswordCreator::EMPTY), c.dim);
    }
    EXPECT_TRUE(creator.GetPlacedWords().empty());
  }
}

TEST(CrosswordCreatorTest, PrintPuzzleLogsOneLinePerRow) {
  engine::LogCapture capture;
  engine::Log::SetEchoToStderr(false);
  EmptyCreator fixture(3);
  ASSERT_TRUE(fixture.creator.SetWordInPosition("cat", Position(1, 0, H, false, false)));
  fixture.creator.PrintPuzzle();
  // The echo setting is not tied to this test, so it is turned on again once the lines are
  // captured.
  engine::Log::SetEchoToStderr(true);
  std::vector<std::string> lines;
  for (const auto& line : capture.lines()) lines.push_back(line.text);
  EXPECT_THAT(lines, ElementsAre("---", "cat", "---"));
}

}  // namespace
}  // namespace game

// The puzzle pictures can be put together only one way by eye: every wrong order of a strip
// picture shows a break at some seam, and no two pieces of a square puzzle look alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "game/activities/square_puzzle/square_puzzle_rules.h"
#include "game/activities/vertical_puzzle/strip_row_rules.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_names.h"
#include "tests/tools/picture_pixels.h"

namespace {

using testing_support::LoadGenerated;

constexpr int kStrips = game::VERTICAL_PUZZLE_STRIPS;

// A seam shows a break when enough of the touching pixel columns plainly differ: a horizon a
// finger's width higher on one side, a sky of another colour, a sticker cut off.
constexpr double kBreakShare = 0.08;

// Rows where a strip's own edge columns already differ (a sticker's side running down the
// cut) say nothing about its neighbour, so they are left out.
double SeamMismatch(const engine::Texture& left, const engine::Texture& right) {
  using testing_support::PlainlyDifferent;
  using testing_support::ShownAt;
  int differing = 0;
  for (int y = 0; y < left.height; ++y) {
    const auto l = ShownAt(left, left.width - 1, y), r = ShownAt(right, 0, y);
    const bool edge = PlainlyDifferent(ShownAt(left, left.width - 2, y), l) ||
                      PlainlyDifferent(r, ShownAt(right, 1, y));
    differing += !edge && PlainlyDifferent(l, r) ? 1 : 0;
  }
  return static_cast<double>(differing) / left.height;
}

TEST(PuzzlePictures, EveryWrongOrderOfTheStripsShowsABreakAtSomeSeam) {
  for (std::string_view name : game::VerticalPuzzleNames()) {
    SCOPED_TRACE(std::string(name));
    std::vector<engine::TexturePtr> strips;
    for (int k = 0; k < kStrips; ++k) {
      strips.push_back(
          LoadGenerated("VerticalPuzzle/" + std::string(name) + "_" + std::to_string(k)));
      ASSERT_TRUE(strips.back()) << "strip " << k;
    }
    std::array<std::array<bool, kStrips>, kStrips> breaks{};
    for (int a = 0; a < kStrips; ++a)
      for (int b = 0; b < kStrips; ++b)
        if (a != b) breaks[a][b] = SeamMismatch(*strips[a], *strips[b]) > kBreakShare;
    // The picture itself joins without a break, so a break means a wrong neighbour.
    for (int a = 0; a + 1 < kStrips; ++a) EXPECT_FALSE(breaks[a][a + 1]) << "seam " << a;

    std::array<int, kStrips> order{};
    std::iota(order.begin(), order.end(), 0);
    while (std::next_permutation(order.begin(), order.end())) {
      bool shows = false;
      for (int i = 0; i + 1 < kStrips; ++i) shows = shows || breaks[order[i]][order[i + 1]];
      std::string written;
      for (int k : order) written += std::to_string(k);
      EXPECT_TRUE(shows) << "the order " << written << " looks whole";
    }
  }
}

// Two pieces of one board that look alike would let the child place either in the other's
// cell and see no fault.
TEST(PuzzlePictures, NoTwoPiecesOfASquarePuzzleLookAlike) {
  constexpr double kAlike = 0.2;
  for (int level = 0; level < 13; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    std::vector<engine::TexturePtr> pieces;
    for (int k = 0; k < game::SquarePuzzlePieces(level); ++k) {
      pieces.push_back(
          LoadGenerated("SquarePuzzle/puzzle_" + std::to_string(level) + "_" + std::to_string(k)));
      ASSERT_TRUE(pieces.back()) << "piece " << k;
    }
    for (std::size_t a = 0; a < pieces.size(); ++a)
      for (std::size_t b = a + 1; b < pieces.size(); ++b)
        EXPECT_GT(testing_support::DifferingShare(*pieces[a], *pieces[b]), kAlike)
            << "pieces " << a << " and " << b;
  }
}

}  // namespace

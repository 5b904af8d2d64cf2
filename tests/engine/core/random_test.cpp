#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"

namespace {

std::vector<int> Draws(engine::Random& random, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(random.Range(0, 1000000));
  return out;
}

}  // namespace

// Each world draws from its own generator: a second world made, seeded or drawn from in the
// same test changes nothing in the first one's numbers.
TEST(Random, TwoWorldsNeverShareTheirNumbers) {
  engine::World first;
  first.random().Seed(7);
  const std::vector<int> alone = Draws(first.random(), 3);

  first.random().Seed(7);
  std::vector<int> beside = Draws(first.random(), 1);
  {
    engine::World second;
    second.random().Seed(7);
    EXPECT_EQ(Draws(second.random(), 1).front(), alone.front()) << "the same seed, the same run";
    Draws(second.random(), 100);
  }
  for (int draw : Draws(first.random(), 2)) beside.push_back(draw);
  EXPECT_EQ(beside, alone);
}

TEST(Random, RangesHoldTheirEndsAsDocumented) {
  engine::Random random(3);
  EXPECT_EQ(random.Range(5, 5), 5) << "an empty range gives its min";
  EXPECT_EQ(random.Range(9, 2), 9) << "an inverted range gives its min";
  for (int i = 0; i < 2000; ++i) {
    const int n = random.Range(0, 3);
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 3);
    const float f = random.Range(1.0f, 0.0f);  // either order
    EXPECT_GE(f, 0.0f);
    EXPECT_LE(f, 1.0f);
  }
}

#include "game/drawing/tools/stroke_smoothing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using engine::Vec3;
using game::drawing::IncrementalSmoother;
using game::drawing::SmoothStroke;

// A wandering stroke as a finger draws it: steps of varied length and turn, sometimes a pause
// on one spot (repeated points) and sometimes a sharp turn back.
std::vector<Vec3> RandomStroke(unsigned seed, int count) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> step(0.0f, 0.6f), turn(-1.2f, 1.2f), chance(0, 1);
  std::vector<Vec3> points;
  Vec3 at{0, 0, 0};
  float heading = 0;
  for (int i = 0; i < count; ++i) {
    if (chance(random) < 0.1f) heading += 3.0f;  // back the way it came
    heading += turn(random);
    const float length = chance(random) < 0.1f ? 0 : step(random);
    at = at + Vec3{std::cos(heading) * length, std::sin(heading) * length, 0};
    points.push_back(at);
  }
  return points;
}

TEST(StrokeSmoothing, TheIncrementalPathIsExactlyTheFullRebuildAfterEveryPoint) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const std::vector<Vec3> stroke = RandomStroke(seed, 120);
    IncrementalSmoother smoother;
    std::vector<Vec3> before;
    for (std::size_t n = 1; n <= stroke.size(); ++n) {
      smoother.AddPoint(stroke[n - 1]);
      const std::vector<Vec3> full =
          SmoothStroke(std::vector<Vec3>(stroke.begin(), stroke.begin() + static_cast<long>(n)));
      ASSERT_EQ(smoother.path(), full) << "seed " << seed << " after " << n << " points";
      // Whatever lies before the first changed point was there already, so a renderer that
      // rewrites only the tail shows the same line.
      ASSERT_LE(smoother.firstChanged(), std::min(before.size(), full.size()));
      for (std::size_t i = 0; i < smoother.firstChanged(); ++i) ASSERT_EQ(full[i], before[i]);
      before = full;
    }
  }
}

TEST(StrokeSmoothing, ShortStrokesAndStillFingersGiveFinitePaths) {
  EXPECT_TRUE(SmoothStroke({}).empty());
  EXPECT_TRUE(SmoothStroke({{1, 2, 0}}).empty());
  // Two points: one curve through both ends.
  const auto two = SmoothStroke({{0, 0, 0}, {1, 0, 0}});
  ASSERT_GE(two.size(), 2u);
  EXPECT_EQ(two.front(), (Vec3{0, 0, 0}));
  EXPECT_EQ(two.back(), (Vec3{1, 0, 0}));
  // A finger resting on one spot has no direction there; the path must not turn into NaN.
  for (const Vec3& p : SmoothStroke({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {2, 0, 0}})) {
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << p.x << ", " << p.y;
  }
}

TEST(StrokeSmoothing, ANonFinitePointEndsTheSplittingInsteadOfRecursingForEver) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const auto path = SmoothStroke({{0, 0, 0}, {nan, 0, 0}, {1, 1, 0}});
  EXPECT_LT(path.size(), 100u);
}

TEST(StrokeSmoothing, LongStraightPiecesAreSplitUntilShort) {
  // A straight line of 10 units: straight pieces are split only at the first level, so the
  // path keeps few points, yet every point lies on the line.
  const auto path = SmoothStroke({{0, 0, 0}, {10, 0, 0}});
  EXPECT_EQ(path.size(), 3u);
  for (const Vec3& p : path) EXPECT_FLOAT_EQ(p.y, 0);
  // A curve keeps its pieces shorter than the splitting threshold wherever it bends.
  const auto bend = SmoothStroke({{0, 0, 0}, {3, 3, 0}, {6, 0, 0}});
  for (std::size_t i = 1; i < bend.size(); ++i)
    EXPECT_LT(Vec3::Distance(bend[i], bend[i - 1]), 3.0f);
}

}  // namespace

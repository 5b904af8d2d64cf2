// Smoothing a long stroke as it grows. The incremental smoother redoes only the curves a new
// point changes, so a point costs the same at the end of a 5,000-point stroke as at its start;
// the full rebuild of the same stroke after one more point is timed beside it for comparison.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "bench/bench_report.h"
#include "game/drawing/tools/stroke_smoothing.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Vec3;
using game::drawing::IncrementalSmoother;
using game::drawing::SmoothStroke;

constexpr int kPoints = 5000;
constexpr int kEdge = 500;  // points timed at each end of the stroke
constexpr int kRuns = 20;

// A finger wandering over the page in steps a little longer than the smallest gap a stroke
// records (0.05 units), turning as it goes.
std::vector<Vec3> WanderingStroke() {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> step(0.05f, 0.15f), turn(-0.4f, 0.4f);
  std::vector<Vec3> points;
  Vec3 at{};
  float heading = 0;
  for (int i = 0; i < kPoints; ++i) {
    heading += turn(random);
    const float length = step(random);
    at = at + Vec3{std::cos(heading) * length, std::sin(heading) * length, 0};
    points.push_back(at);
  }
  return points;
}

double Microseconds(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

}  // namespace

int main() {
  const std::vector<Vec3> stroke = WanderingStroke();
  // Per run: the mean cost of a point over the first and the last kEdge points, and the whole.
  std::vector<double> start, end, whole;
  std::size_t pathPoints = 0;
  for (int run = 0; run < kRuns; ++run) {
    IncrementalSmoother smoother;
    Clock::duration first{}, last{};
    const auto begin = Clock::now();
    for (int i = 0; i < kPoints; ++i) {
      const auto before = Clock::now();
      smoother.AddPoint(stroke[static_cast<std::size_t>(i)]);
      const auto took = Clock::now() - before;
      if (i < kEdge) first += took;
      if (i >= kPoints - kEdge) last += took;
    }
    whole.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    start.push_back(Microseconds(first) / kEdge);
    end.push_back(Microseconds(last) / kEdge);
    pathPoints = smoother.path().size();
  }
  std::sort(start.begin(), start.end());
  std::sort(end.begin(), end.end());
  std::sort(whole.begin(), whole.end());
  bench::Report("drawing_stroke_point_first_500_median", start[kRuns / 2], "us");
  bench::Report("drawing_stroke_point_last_500_median", end[kRuns / 2], "us");
  bench::Report("drawing_stroke_5000_points_whole_median", whole[kRuns / 2], "ms");
  bench::Report("drawing_stroke_5000_points_path", static_cast<double>(pathPoints), "points");

  // What the last point would cost if the whole stroke were rebuilt after it.
  std::vector<double> rebuild;
  for (int run = 0; run < kRuns; ++run) {
    const auto before = Clock::now();
    const std::vector<Vec3> path = SmoothStroke(stroke);
    rebuild.push_back(Microseconds(Clock::now() - before));
    if (path.size() != pathPoints) bench::Report("drawing_stroke_rebuild_mismatch", 1, "error");
  }
  std::sort(rebuild.begin(), rebuild.end());
  bench::Report("drawing_stroke_full_rebuild_at_5000_median", rebuild[kRuns / 2], "us");
  return 0;
}

// Crossword grid generation: how long one level build takes, per level, over many builds.
// Prints "bench: NAME = VALUE UNIT" lines for scripts/bench.
//
// Each build is timed on the wall clock (what the child waits) and on the thread's CPU clock
// (the work itself): on a busy machine the wall-clock worst is mostly the scheduler's doing,
// and the CPU worst tells the two apart.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/activities/crossword/crossword_activity_data.h"
#include "game/activities/crossword/crossword_creator.h"

namespace {

constexpr int DIM = 6;
constexpr int BUILDS = 10000;
constexpr int WARM_UP_BUILDS = 200;

double CpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double WallMicros() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::micro>(now).count();
}

struct Timing {
  double median = 0;
  double worst = 0;
  double worstCpu = 0;
  int unplaced = 0;  // builds that left a word out; must stay 0
};

// Builds the grid once; true when every word was placed.
bool Build(engine::Random& random, const std::vector<std::string>& levelWords) {
  std::vector<std::string> words = levelWords;
  const game::CrosswordCreator creator(random, DIM, words);
  return words.empty();
}

Timing TimeLevel(engine::Random& random, const std::vector<std::string>& levelWords) {
  std::vector<double> wall;
  wall.reserve(BUILDS);
  Timing timing;
  for (int build = 0; build < BUILDS; ++build) {
    const double wallStart = WallMicros();
    const double cpuStart = CpuMicros();
    const bool placed = Build(random, levelWords);
    timing.worstCpu = std::max(timing.worstCpu, CpuMicros() - cpuStart);
    wall.push_back(WallMicros() - wallStart);
    if (!placed) ++timing.unplaced;
  }
  std::sort(wall.begin(), wall.end());
  timing.median = wall[wall.size() / 2];
  timing.worst = wall.back();
  return timing;
}

}  // namespace

int main() {
  engine::Random random(1);
  game::CrosswordActivityData data;
  for (int build = 0; build < WARM_UP_BUILDS; ++build) {
    data.currentLevel = build % data.getNumLevels();
    Build(random, data.GetLevelWords());
  }

  double worst = 0.0;
  double worstCpu = 0.0;
  int unplaced = 0;
  for (int level = 0; level < data.getNumLevels(); ++level) {
    data.currentLevel = level;
    const Timing timing = TimeLevel(random, data.GetLevelWords());
    std::printf("bench: crossword_level_%02d_median = %.2f us\n", level, timing.median);
    std::printf("bench: crossword_level_%02d_worst = %.2f us\n", level, timing.worst);
    std::printf("bench: crossword_level_%02d_worst_cpu = %.2f us\n", level, timing.worstCpu);
    worst = std::max(worst, timing.worst);
    worstCpu = std::max(worstCpu, timing.worstCpu);
    unplaced += timing.unplaced;
  }
  std::printf("bench: crossword_worst = %.2f us\n", worst);
  std::printf("bench: crossword_worst_cpu = %.2f us\n", worstCpu);
  std::printf("bench: crossword_unplaced_builds = %d builds\n", unplaced);
  return unplaced == 0 ? 0 : 1;
}

// Start-up of the real program on each damaged or missing file it may meet, next to a clean
// start: the first frame must come as soon (within a few tens of milliseconds) whatever the
// data folder holds. Headless, so it needs no display; the median of a few starts each.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_report.h"
#include "engine/core/log.h"
#include "tests/support/damaged_data.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStarts = 5;

// The program's own first-frame time, or a negative number when it did not start.
double FirstFrameMs(const std::string& arguments) {
  const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                              testing_support::damaged_data::Quote(PG_GAME_BINARY) +
                              " --headless --mute --timings --frames 2 " + arguments +
                              " 2>/dev/null";
  FILE* run = ::popen(command.c_str(), "r");
  if (!run) return -1;
  double ms = -1;
  std::array<char, 256> line{};
  while (std::fgets(line.data(), line.size(), run))
    if (const char* at = std::strstr(line.data(), "first_frame_ms = ")) ms = std::atof(at + 17);
  return ::pclose(run) == 0 ? ms : -1;
}

double MedianStartMs(const testing_support::DataDamage& damage, const fs::path& scratch) {
  std::vector<double> starts;
  for (int i = 0; i < kStarts; ++i) {
    fs::remove_all(scratch);
    fs::create_directories(scratch / "data");
    const std::string extra = damage.make(scratch / "data", scratch);
    starts.push_back(FirstFrameMs(
        "--data-dir " + testing_support::damaged_data::Quote((scratch / "data").string()) + " " +
        extra));
  }
  std::sort(starts.begin(), starts.end());
  return starts[kStarts / 2];
}

}  // namespace

int main() {
  engine::Log::SetEchoToStderr(false);
  char pattern[] = "/tmp/pg-bench-damaged-XXXXXX";
  const char* folder = mkdtemp(pattern);
  if (!folder) return 1;
  const fs::path scratch = fs::path(folder) / "run";
  double clean = 0;
  for (const auto& damage : testing_support::DataDamages()) {
    const double ms = MedianStartMs(damage, scratch);
    const std::string name = std::string("startup_damaged_") + damage.name;
    bench::Report(name + "_first_frame", ms, "ms");
    if (std::string(damage.name) == "nothing")
      clean = ms;
    else
      bench::Report(name + "_over_clean", ms - clean, "ms");
  }
  fs::remove_all(folder);
  return 0;
}

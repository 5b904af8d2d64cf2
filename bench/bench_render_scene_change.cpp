// The worst frame of a scene change, drawn in a real window under a virtual X server: from the tap
// on the title page's play button until the menu has faded in, from the tap on an activity's tile
// until its level pages have glided in, and from the tap on a level button until the play scene
// has faded in. Each run starts the game afresh (nothing decoded or uploaded yet), as a child's
// first tap of the day does.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_game_window.h"
#include "bench/bench_render_xvfb.h"
#include "bench/bench_report.h"

namespace {

constexpr double kChangeSeconds = 1.5;  // the fade out, the load, the fade in, the roll-in

void Report(const std::string& name, const std::vector<double>& frames) {
  const double worst = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
  const auto slow =
      std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 16.7; });
  bench::Report("scene_change_" + name + "_worst_frame", worst, "ms");
  bench::Report("scene_change_" + name + "_frames_over_16_7ms", static_cast<double>(slow),
                "frames");
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench_render::EnsureDisplay(argc, argv)) return 0;
  bench_render::GameWindow game;
  if (!game.ok()) {
    std::printf("bench: scene_change skipped: no accelerated renderer\n");
    return 0;
  }
  game.Open("FirstPageScene");
  game.Run(2);
  if (!game.Click("PlayButton")) return 1;
  Report("title_to_menu", game.Run(kChangeSeconds));
  game.Run(1);
  if (!game.Click("Tile_DIFF")) return 1;
  Report("tile_to_levels", game.Run(1));
  if (!game.Click("Level0")) return 1;
  Report("menu_to_play", game.Run(kChangeSeconds));
  return 0;
}

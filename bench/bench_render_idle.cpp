// What a still screen costs, in a real window under a virtual X server: the share of one CPU core
// the game uses over 10 s while the title page, the menu, a level's pages or a paused level
// stand still (after their roll-ins have settled), and the drawing section's first page, album
// and drawing screen, with the program's frame pacer. The garden
// behind the title page and the menu never stands still: those are measured as the child sees
// them (its hills and clouds drifting at their own low rate) and with the scenery held still,
// which shows what the drifting costs. Screens named on the command line
// (`bench_render_idle title_page_with_scenery menu`) are measured alone.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_game_window.h"
#include "bench/bench_render_xvfb.h"
#include "bench/bench_report.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/effects/cloud.h"
#include "game/effects/horizontal_infinite_bg.h"
#include "scenes/puzzle/activity_menu_scene.h"

namespace {

constexpr double kSettleSeconds = 3;
constexpr double kMeasureSeconds = 10;

struct StillScreen {
  const char* name;
  std::function<bool(bench_render::GameWindow&)> reach;  // false: the screen could not be reached
  bool holdSceneryStill = false;
  bool hidden = false;   // measured with the window unmapped, then shown again
  bool covered = false;  // measured under another window as large, then uncovered
};

// A plain window of the game window's size, right over it.
SDL_Window* Cover(SDL_Window* game) {
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(game, &x, &y);
  SDL_GetWindowSize(game, &w, &h);
  return SDL_CreateWindow("cover", x, y, w, h, SDL_WINDOW_BORDERLESS);
}

// Stops the hills and clouds, as if the garden were a picture.
void HoldSceneryStill(engine::World& world) {
  world.ForEachObject([](engine::GameObject& o) {
    if (auto* cloud = o.GetComponent<game::cloud>()) cloud->SetEnabled(false);
    if (auto* band = o.GetComponent<game::HorizontalInfiniteBg>()) band->SetEnabled(false);
  });
}

bool ClickAndSettle(bench_render::GameWindow& game, const char* object) {
  if (!game.Click(object)) return false;
  game.Run(kSettleSeconds);
  return true;
}

void Measure(const StillScreen& screen) {
  bench_render::GameWindow game;
  if (!game.ok()) {
    std::printf("bench: idle_cpu skipped: no accelerated renderer\n");
    return;
  }
  game.Open(scenes::kFirstScene);
  game.Run(kSettleSeconds);
  if (!screen.reach(game)) {
    std::printf("bench: idle_cpu_%s skipped: the screen could not be reached\n", screen.name);
    return;
  }
  if (screen.holdSceneryStill) HoldSceneryStill(game.world());
  if (screen.hidden) SDL_HideWindow(game.window());
  SDL_Window* cover = screen.covered ? Cover(game.window()) : nullptr;
  game.Run(1);
  const double cpuBefore = bench_render::CpuSeconds();
  const auto frames = game.Run(kMeasureSeconds);
  const double cpu = bench_render::CpuSeconds() - cpuBefore;
  bench::Report(std::string("idle_cpu_") + screen.name, 100.0 * cpu / kMeasureSeconds,
                "% of one core");
  bench::Report(std::string("idle_frames_") + screen.name, static_cast<double>(frames.size()),
                "frames in 10 s");
  if (cover) SDL_DestroyWindow(cover);
  if (screen.hidden || screen.covered) {
    // Shown again, the screen must draw at once.
    SDL_ShowWindow(game.window());
    bench::Report(std::string("idle_frames_after_showing_") + screen.name,
                  static_cast<double>(game.Run(1).size()), "frames in 1 s");
  }
}

bool LevelInPlay(bench_render::GameWindow& game) {
  return ClickAndSettle(game, "PlayButton") && ClickAndSettle(game, "Tile_DIFF") &&
         ClickAndSettle(game, "Level0");
}

bool LevelPages(bench_render::GameWindow& game) {
  return ClickAndSettle(game, "PlayButton") && ClickAndSettle(game, "Tile_DIFF");
}

// The drawing section's first page (past its splash), its album and a picture on its screen.
bool DrawingFirstPage(bench_render::GameWindow& game) {
  return ClickAndSettle(game, "DrawingButton");
}
bool DrawingAlbum(bench_render::GameWindow& game) {
  return DrawingFirstPage(game) && ClickAndSettle(game, "AlbumButton");
}
bool DrawingPicture(bench_render::GameWindow& game) {
  return DrawingAlbum(game) && ClickAndSettle(game, "Shape-2");
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench_render::EnsureDisplay(argc, argv)) return 0;
  const StillScreen screens[] = {
      {"title_page_with_scenery", [](bench_render::GameWindow&) { return true; }},
      {"menu_with_scenery",
       [](bench_render::GameWindow& g) { return ClickAndSettle(g, "PlayButton"); }},
      {"title_page", [](bench_render::GameWindow&) { return true; }, true},
      {"menu", [](bench_render::GameWindow& g) { return ClickAndSettle(g, "PlayButton"); }, true},
      {"level_pages_with_scenery", LevelPages},
      {"level_pages", LevelPages, true},
      {"level_in_play", LevelInPlay},
      {"title_page_hidden", [](bench_render::GameWindow&) { return true; }, false, true},
      {"level_in_play_hidden", LevelInPlay, false, true},
      {"level_in_play_covered", LevelInPlay, false, false, true},
      {"paused_level",
       [](bench_render::GameWindow& g) {
         return ClickAndSettle(g, "PlayButton") && ClickAndSettle(g, "Tile_DIFF") &&
                ClickAndSettle(g, "Level0") && ClickAndSettle(g, "PauseButton");
       }},
      {"drawing_first_page", DrawingFirstPage},
      {"drawing_album", DrawingAlbum},
      {"drawing_picture", DrawingPicture},
  };
  // Screens named on the command line are measured alone; none named: all of them.
  const std::vector<std::string> wanted(argv + 1, argv + argc);
  for (const StillScreen& screen : screens)
    if (wanted.empty() || std::ranges::find(wanted, screen.name) != wanted.end()) Measure(screen);
  return 0;
}

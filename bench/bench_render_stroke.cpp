// A child drawing: one 5 s stroke on the drawing screen (pencil, from the album's first picture),
// the pointer moving every frame as a finger does, in a real window under a virtual X server,
// with the program's frame pacer. Reports the share of one CPU core the game used.
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "bench/bench_game_window.h"
#include "bench/bench_render_xvfb.h"
#include "bench/bench_report.h"
#include "scenes/puzzle/activity_menu_scene.h"

namespace {

constexpr double kSettleSeconds = 3;
constexpr double kStrokeSeconds = 5;

void PushMouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  SDL_PushEvent(&event);
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench_render::EnsureDisplay(argc, argv)) return 0;
  bench_render::GameWindow game;
  if (!game.ok()) {
    std::printf("bench: stroke_cpu skipped: no renderer\n");
    return 0;
  }
  game.Open(scenes::kFirstScene);
  game.Run(kSettleSeconds);
  for (const char* step : {"DrawingButton", "AlbumButton", "Shape-1"}) {
    if (!game.Click(step)) {
      std::printf("bench: stroke_cpu skipped: no %s\n", step);
      return 0;
    }
    game.Run(kSettleSeconds);
  }
  int width = 0, height = 0;
  SDL_GetWindowSize(game.window(), &width, &height);
  // A wandering loop around the middle of the page, a quarter of the window's height across.
  const auto at = [&](double t, int& x, int& y) {
    const double turn = 2 * std::numbers::pi * t / 2.5;
    x = width / 2 + static_cast<int>(height * 0.25 * std::cos(turn));
    y = height / 2 + static_cast<int>(height * 0.18 * std::sin(1.7 * turn));
  };
  int x = 0, y = 0;
  at(0, x, y);
  const double cpuBefore = bench_render::CpuSeconds();
  PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
  const auto start = bench_render::GameWindow::Clock::now();
  int frames = 0;
  for (double t = 0; t < kStrokeSeconds;
       t = std::chrono::duration<double>(bench_render::GameWindow::Clock::now() - start).count()) {
    at(t, x, y);
    PushMouse(SDL_MOUSEMOTION, x, y);
    frames += static_cast<int>(game.Run(1.0 / 60).size());
  }
  PushMouse(SDL_MOUSEBUTTONUP, x, y);
  const double cpu = bench_render::CpuSeconds() - cpuBefore;
  bench::Report("stroke_cpu", 100.0 * cpu / kStrokeSeconds, "% of one core");
  bench::Report("stroke_frames", frames, "frames in 5 s");
  return 0;
}

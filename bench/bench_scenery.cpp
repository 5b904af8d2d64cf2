// The frame cost of the two screens that stand in the moving garden: the title page and the
// activity menu, where hills glide and clouds drift and breathe while nothing else moves. Timed
// per frame with the recording renderer (the engine's share: tweens, parallax, layout, draw list)
// and, when the offscreen driver gives an accelerated renderer, drawn by the SDL renderer.
#include <string>

#include "bench/bench_game.h"
#include "bench/bench_render_scene.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "scenes/puzzle/activity_menu_scene.h"
#include "scenes/scene_list.h"

namespace {

constexpr int kWarmupFrames = 60;
constexpr int kTimedFrames = 600;  // ten seconds of game time

void MeasureScene(bench_game::Game& game, const char* scene, const std::string& name) {
  game.world.LoadSceneNow(scene);
  const bench_render::Stats stats = bench_render::TimeFrames(
      [&] { game.world.Step(bench_game::kFrame); }, kWarmupFrames, kTimedFrames);
  bench::Report(name + "_median", stats.median, "ms");
  bench::Report(name + "_p95", stats.p95, "ms");
  bench::Report(name + "_worst", stats.worst, "ms");
}

void Measure(engine::DisplayMode display, const std::string& prefix) {
  bench_game::DataFolder folder;
  bench_game::Game game(display, folder.path, game::ActivityID::DIFF);
  game.world.random().Seed(7);
  if (display != engine::DisplayMode::Recording && !game.platform.sdl) {
    std::printf("bench: %s skipped: no accelerated offscreen renderer\n", prefix.c_str());
    return;
  }
  MeasureScene(game, scenes::kFirstScene, prefix + "_title_page_frame");
  MeasureScene(game, scenes::kActivityMenuScene, prefix + "_menu_frame");
}

}  // namespace

int main() {
  engine::Log::SetEchoToStderr(false);
  Measure(engine::DisplayMode::Recording, "scenery_recording");
  Measure(engine::DisplayMode::Headless, "scenery_offscreen");
  return 0;
}

// Engine cost of one frame of the heavy scene, drawn into the recording renderer (no pixels):
// objects, tweens, particles, trails, sorting and building every draw list.
#include <memory>

#include "bench/bench_render_scene.h"
#include "engine/render/recording_renderer.h"
#include "engine/render/render_system.h"

int main() {
  engine::World world;
  world.Add(std::make_unique<engine::Screen>());
  engine::InstallTweens(world);
  world.Add(std::make_unique<engine::RenderSystem>(std::make_unique<engine::RecordingRenderer>()));
  world.RegisterScene("Heavy", [](engine::World& w) { bench_render::BuildHeavyScene(w); });
  world.LoadSceneNow("Heavy");
  const auto stats = bench_render::TimeFrames([&] { world.Step(1.0f / 60); }, 60, 1200);
  bench_render::Report("render_engine_frame_median", stats.median, "ms");
  bench_render::Report("render_engine_frame_worst", stats.worst, "ms");
  return 0;
}

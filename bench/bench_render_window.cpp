// The whole frame of the heavy scene through the SDL window backend (OpenGL on the machine's
// driver) under a virtual X server, vsync off: once as the machine comes, once with the
// software GL driver limited to 2 threads (a small device).
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "bench/bench_render_scene.h"
#include "bench/bench_render_xvfb.h"
#include "engine/backend/platform.h"
#include "engine/backend/sdl_render_backend.h"
#include "engine/render/render_system.h"

extern char** environ;

namespace {

int Measure(const std::string& suffix) {
  engine::World world;
  engine::PlatformOptions options;
  options.vsync = false;
  const engine::Platform platform = engine::SetUpPlatform(world, options);
  if (!platform.sdl) {
    std::printf("bench: render_window_frame skipped: no accelerated renderer\n");
    return 0;
  }
  engine::InstallTweens(world);
  world.RegisterScene("Heavy", [](engine::World& w) { bench_render::BuildHeavyScene(w); });
  world.LoadSceneNow("Heavy");
  const auto stats = bench_render::TimeFrames([&] { world.Step(1.0f / 60); }, 60, 600);
  bench_render::Report("render_window_frame_median" + suffix, stats.median, "ms");
  bench_render::Report("render_window_frame_p95" + suffix, stats.p95, "ms");
  std::printf("bench: render_window_draw_calls%s = %d calls (%s)\n", suffix.c_str(),
              platform.sdl->drawCallsLastFrame(), platform.sdl->Name().c_str());
  // The floor: a frame that only clears and presents.
  world.RegisterScene(
      "Empty", [](engine::World& w) { w.CreateObject("camera").AddComponent<engine::Camera>(); });
  world.LoadSceneNow("Empty");
  const auto empty = bench_render::TimeFrames([&] { world.Step(1.0f / 60); }, 60, 300);
  bench_render::Report("render_window_empty_frame_median" + suffix, empty.median, "ms");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--measure") == 0) return Measure(argc > 2 ? argv[2] : "");
  if (!bench_render::EnsureDisplay(argc, argv)) return 0;
  Measure("");
  // The GL driver reads its thread count when it starts, so that run is a process of its own.
  setenv("LP_NUM_THREADS", "2", 1);
  char* args[] = {argv[0], const_cast<char*>("--measure"), const_cast<char*>("_lp2"), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, args, environ) != 0) return 1;
  int status = 0;
  waitpid(child, &status, 0);
  return 0;
}

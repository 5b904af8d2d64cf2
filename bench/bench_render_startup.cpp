// Start-up of the program under a virtual X server: from starting `puzzle-garden` to its first
// presented frame, and its peak memory, next to the floor of opening a bare SDL window with an
// OpenGL renderer in this process.
#include <SDL2/SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/bench_render_scene.h"
#include "bench/bench_render_xvfb.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double BareWindowMs() {
  const auto start = Clock::now();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return -1;
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 768, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
             : nullptr;
  if (!renderer) return -1;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const double ms = Ms(start, Clock::now());
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench_render::EnsureDisplay(argc, argv)) return 0;
  const std::string program = bench_render::ProgramFolder() + "/../app/puzzle-garden";
  if (access(program.c_str(), X_OK) != 0) {
    std::printf("bench: render_startup skipped: %s is not built\n", program.c_str());
    return 0;
  }

  // A folder of its own, so measuring never touches the progress kept in the user's data folder.
  char dataDir[] = "/tmp/pg-bench-startup-XXXXXX";
  if (!mkdtemp(dataDir)) return 1;

  int out[2];
  if (pipe(out) != 0) return 1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* args[] = {const_cast<char*>(program.c_str()),
                  const_cast<char*>("--frames"),
                  const_cast<char*>("30"),
                  const_cast<char*>("--mute"),
                  const_cast<char*>("--timings"),
                  const_cast<char*>("--data-dir"),
                  dataDir,
                  nullptr};
  const auto spawned = Clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), &actions, nullptr, args, environ) != 0) return 1;
  close(out[1]);

  // The program prints its first-frame line right after presenting that frame.
  FILE* lines = fdopen(out[0], "r");
  char line[256];
  double firstFrameMs = -1, peakKb = -1;
  while (std::fgets(line, sizeof line, lines)) {
    if (std::strstr(line, "first_frame_ms") && firstFrameMs < 0)
      firstFrameMs = Ms(spawned, Clock::now());
    if (const char* at = std::strstr(line, "peak_memory_kb = ")) peakKb = std::atof(at + 17);
  }
  std::fclose(lines);
  int status = 0;
  waitpid(child, &status, 0);
  std::filesystem::remove_all(dataDir);

  // Measured after the child so both see an equally warm system.
  const double bare = BareWindowMs();
  bench_render::Report("startup_bare_sdl_window_ms", bare, "ms");
  bench_render::Report("startup_first_frame_ms", firstFrameMs, "ms");
  bench_render::Report("startup_first_frame_over_bare_window", firstFrameMs - bare, "ms");
  bench_render::Report("startup_peak_memory", peakKb / 1024, "MB");
  // This process has done little besides the bare window: its peak is the driver's floor.
  bench_render::Report("startup_bare_sdl_window_peak_memory",
                       static_cast<double>(bench_render::PeakMemoryKb()) / 1024, "MB");
  return 0;
}

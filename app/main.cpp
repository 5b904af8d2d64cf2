// puzzle-garden: opens the game in a window (or headless), runs the frame loop on the wall clock.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/quit_signals.h"
#include "app/script/script_session.h"
#include "app/single_copy.h"
#include "app/start_scene.h"
#include "engine/backend/frame_pacer.h"
#include "engine/backend/graphics_probe.h"
#include "engine/backend/platform.h"
#include "engine/backend/program_folder.h"
#include "engine/backend/sdl_audio.h"
#include "engine/backend/sdl_input.h"
#include "engine/backend/sdl_render_backend.h"
#include "engine/core/world.h"
#include "engine/io/atomic_file.h"
#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"
#include "engine/io/resource_folder.h"
#include "engine/io/window_placement.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_setup.h"
#include "scenes/game_services.h"
#include "scenes/scene_list.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
// Exit statuses: a wrong command line or missing pictures and sounds; a run that could not do
// what it was asked (the screenshot not saved, no window, out of memory).
constexpr int kUsageExit = 2;
constexpr int kFailedExit = 1;
// The services file among the pictures and sounds, where the build and the install put it.
constexpr const char* kServicesFile = "services.json";

// Peak resident memory of this process in kB (VmHWM), 0 if unknown.
long PeakMemoryKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Everything after the renderer, in frame order: input and UI events, then what every run of the
// game adds (tweens, sound, the settings store in the user's data folder, platform services).
void InstallGameServices(engine::World& world, const engine::Platform& platform,
                         const app::Options& options, const std::filesystem::path& resourceDir) {
  engine::InstallInteraction(world,
                             options.touch ? engine::InputMode::Touch : engine::InputMode::Desktop);
  if (platform.events) engine::ConnectSdlInput(*platform.events, world);
  platform::ServiceSettings services = platform::LoadServiceSettings(
      options.config.empty() ? resourceDir / kServicesFile : std::filesystem::path(options.config));
  if (options.noAds) services.adsOff = true;
  scenes::InstallGameServices(
      world, {.dataFolder = engine::DataFolder::Resolve(options.dataDir),
              .resourceDir = resourceDir,
              // Headless and muted runs make no sound at all, so they open no audio device
              // (probing one can take a tenth of a second on a machine without a sound card).
              .installAudio = options.headless || options.mute ? nullptr : &engine::InstallAudio,
              .muted = options.mute,
              .platform = std::move(services)});
}

int Run(const app::Options& options, const std::string& startScene,
        const std::filesystem::path& resourceDir) {
  const auto started = Clock::now();
  const app::QuitSignals quitSignals;
  const auto dataFolderLock = app::ClaimDataFolder(options);
  if (!dataFolderLock) return app::kAlreadyOpenExit;
  if (const auto crash = engine::GuardAgainstMemoryLimit(options.headless)) {
    std::fprintf(stderr, "puzzle-garden: %s\n", crash->c_str());
    return kFailedExit;
  }
  engine::World world;  // its random numbers are seeded from the system unless told
  if (options.seed) world.random().Seed(*options.seed);
  engine::PlatformOptions platformOptions;
  platformOptions.display =
      options.headless ? engine::DisplayMode::Headless : engine::DisplayMode::Window;
  if (options.size) {
    platformOptions.width = options.size->width;
    platformOptions.height = options.size->height;
    platformOptions.windowSizeAsked = true;
  }
  platformOptions.resourceDir = resourceDir;
  // The window opens as it was left in the last run.
  // (The folder is made, or reported unusable, with the game's services; the preferences are
  // only written after that.)
  auto& preferences = world.Add(
      std::make_unique<engine::Preferences>(engine::DataFolder::Resolve(options.dataDir)));
  platformOptions.window = engine::ReadWindowPlacement(preferences);
  // A size asked for on the command line wins over the window left in the last run.
  if (options.size)
    platformOptions.window =
        engine::WindowPlacement{{0, 0, options.size->width, options.size->height}, false};
  const engine::Platform platform = engine::SetUpPlatform(world, platformOptions);
  InstallGameServices(world, platform, options, resourceDir);

  scenes::RegisterAll(world);
  world.LoadSceneNow(startScene);

  std::unique_ptr<app::script::ScriptSession> script;
  if (!options.script.empty()) {
    std::string error;
    script = app::script::ScriptSession::Open(options.script, world, platform, error);
    if (!script) {
      std::fprintf(stderr, "puzzle-garden: %s\n", error.c_str());
      return app::script::ScriptRunner::kFailed;
    }
  }

  // Headless runs make pictures and checks: every frame is the same length of game time, so a
  // screenshot after N frames always shows the same moment. A script runs to its own end.
  // In a window the pacer sleeps while nothing moves; a script's waits are not the world's, so
  // with one the pacer wakes at least every frame.
  const int frames = options.frames.value_or(options.headless && !script ? 1 : 0);
  std::optional<engine::FramePacer> pacer;
  if (!options.headless) pacer.emplace(world, *platform.render);
  const double longestWait =
      script ? engine::FramePacer::kMinFrameSeconds : engine::FramePacer::kForever;
  // The wanted screenshot: nothing until it is drawn, then why it was not saved ("" if it was).
  std::optional<std::string> screenshotFailure;
  const auto takeScreenshot = [&] {
    screenshotFailure = "the frame was not drawn";
    platform.render->backend().RequestScreenshot(
        options.screenshot, [&](const std::string& failure) { screenshotFailure = failure; });
    world.frames().MarkDirty();
  };
  for (int frame = 1;; ++frame) {
    const engine::FrameTiming timing =
        pacer ? pacer->WaitForNextFrame(longestWait) : engine::FrameTiming{kHeadlessFrameSeconds};
    const bool lastFrame = frames > 0 && frame == frames;
    if (lastFrame && !options.screenshot.empty()) takeScreenshot();
    const float step = frame == 1 ? kHeadlessFrameSeconds : timing.deltaTime;
    if (script && !script->BeforeFrame(step)) break;
    world.Step(step, frame == 1 ? 0.0f : timing.idleSeconds);
    if (script) script->AfterFrame();
    if (frame == 1 && options.timings) {
      std::printf("timings: first_frame_ms = %.1f\n",
                  std::chrono::duration<double, std::milli>(Clock::now() - started).count());
      std::fflush(stdout);
    }
    if (lastFrame) break;
    if (platform.QuitRequested() || quitSignals.requested()) {
      // The window was closed, or SIGTERM or SIGINT came: a wanted screenshot is taken in the
      // last frame.
      if (!options.screenshot.empty()) {
        takeScreenshot();
      }
      break;
    }
  }
  // However the run ends, the game keeps what is not yet on the disk (a drawing) in one last
  // frame.
  world.Quit();
  if (platform.sdl && !options.headless) {
    engine::WriteWindowPlacement(preferences, platform.sdl->video().placement());
    preferences.Save();
  }
  if (options.timings) std::printf("timings: peak_memory_kb = %ld\n", PeakMemoryKb());
  if (script) {
    if (const int status = script->Finish(); status != 0) return status;
  }
  // The log has said why.
  return screenshotFailure && !screenshotFailure->empty() ? kFailedExit : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything is written (the data folder's lock is first): under a file-size limit a write
  // then fails and is reported (the game plays on, unable to save) instead of killing the game.
  engine::IgnoreFileSizeSignal();
  std::string error;
  const auto options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "puzzle-garden: %s\n", error.c_str());
    return kUsageExit;
  }
  if (options->help) {
    std::fputs(app::Usage().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("puzzle-garden %s\n", PG_VERSION);
    return 0;
  }
  const auto startScene = app::StartScene(options->scene, error);
  if (!startScene) {
    std::fprintf(stderr, "puzzle-garden: %s\n", error.c_str());
    return kUsageExit;
  }
  const auto resourceDir =
      engine::FindResourceFolder(options->resources, engine::ProgramFolder(), error);
  if (!resourceDir) {
    std::fprintf(stderr, "puzzle-garden: %s\n", error.c_str());
    return kUsageExit;
  }
  try {
    return Run(*options, *startScene, *resourceDir);
  } catch (const std::bad_alloc&) {
    // Under a tight memory limit: one line, not an abort with a core dump.
    std::fprintf(stderr, "puzzle-garden: out of memory (is a memory limit set? ulimit -v)\n");
    return kFailedExit;
  }
}

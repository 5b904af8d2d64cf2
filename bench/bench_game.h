#pragma once
// The game as the program installs it, for the benchmarks that play a scene: no sound, no ads,
// a data folder of the run's own.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "bench/bench_report.h"

#include "engine/audio/audio_system.h"
#include "engine/backend/platform.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/io/resources.h"
#include "engine/io/settings_store.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_setup.h"
#include "game/core/progress/activity_id.h"
#include "game/core/progress/data_manager.h"
#include "platform/platform_services.h"
#include "scenes/puzzle/play_scene.h"
#include "scenes/scene_list.h"

namespace bench_game {

inline constexpr float kFrame = 1.0f / 60;

/// A data folder of this run's own, removed at the end.
struct DataFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("pg-bench-" + std::to_string(::getpid()));
  DataFolder() { std::filesystem::create_directories(path); }
  ~DataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

/// Opened on the title page so the record owner exists, with the activity picked as the menu
/// picks it.
struct Game {
  engine::World world;
  engine::Platform platform;

  Game(engine::DisplayMode display, const std::filesystem::path& dataFolder,
       game::ActivityID activity) {
    engine::PlatformOptions options;
    options.display = display;
    options.vsync = false;
    platform = engine::SetUpPlatform(world, options);
    engine::InstallInteraction(world);
    engine::InstallTweens(world);
    engine::InstallNullAudio(world, world.Get<engine::Resources>()->root());
    world.Add(std::make_unique<engine::SettingsStore>(dataFolder));
    platform::ServiceSettings services;
    services.adsOff = true;
    platform::InstallPlatformServices(world, services, dataFolder);
    scenes::RegisterAll(world);
    world.LoadSceneNow(scenes::kFirstScene);
    world.Step(kFrame);
    game::DataManager::Find(world)->data.activeActivityID = activity;
  }
};

/// Runs `measure` on a fresh game with the recording renderer (the engine's share), then again,
/// when the offscreen driver gives an accelerated renderer, drawn by the SDL renderer. Its
/// figures start with NAME_recording and NAME_offscreen; the random draws are the same each run.
inline void MeasureBothWays(
    const std::string& name, game::ActivityID activity,
    const std::function<void(Game& game, const std::string& prefix)>& measure) {
  for (const auto& [display, way] : {std::pair{engine::DisplayMode::Recording, "_recording"},
                                     {engine::DisplayMode::Headless, "_offscreen"}}) {
    const std::string prefix = name + way;
    DataFolder folder;
    Game game(display, folder.path, activity);
    game.world.random().Seed(7);
    if (display != engine::DisplayMode::Recording && !game.platform.sdl) {
      std::printf("bench: %s skipped: no accelerated offscreen renderer\n", prefix.c_str());
      continue;
    }
    measure(game, prefix);
  }
}

/// Median, 95th percentile and worst of the frame times, in milliseconds (the percentile shows
/// whether a bad worst was one stall of a busy machine or the scene itself).
inline void ReportFrames(const std::string& name, std::vector<double> ms) {
  if (ms.empty()) {
    std::printf("bench: %s skipped: no frames\n", name.c_str());
    return;
  }
  std::sort(ms.begin(), ms.end());
  bench::Report(name + "_median", ms[ms.size() / 2], "ms");
  bench::Report(name + "_p95", ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], "ms");
  bench::Report(name + "_worst", ms.back(), "ms");
  bench::Report(name + "_count", static_cast<double>(ms.size()), "frames");
}

/// A finger on the game's input, each move one timed frame.
struct Finger {
  engine::World& world;
  engine::InputState& input;
  std::vector<double> ms;
  engine::Vec2 at;

  void Step() {
    const auto start = std::chrono::steady_clock::now();
    world.Step(kFrame);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  void Down(engine::Vec2 point) {
    at = point;
    input.MouseButton(0, true, at);
    Step();
  }
  void MoveTo(engine::Vec2 to, int frames) {
    const engine::Vec2 from = at;
    for (int i = 1; i <= frames; ++i) {
      at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
      input.MouseMoved(at);
      Step();
    }
  }
  void Up() {
    input.MouseButton(0, false, at);
    Step();
  }
};

/// Where a world point of a UI object's canvas shows on the screen.
inline engine::Vec2 ScreenPoint(engine::World& world, const engine::GameObject& object,
                                engine::Vec3 point) {
  engine::Canvas::RefreshAll(world);
  const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
  return canvas ? canvas->WorldToScreenPoint(point) : engine::Vec2{};
}
inline engine::Vec2 ScreenPoint(engine::World& world, const engine::GameObject& object) {
  return ScreenPoint(world, object, object.transform().position());
}

/// Opens the play scene on the activity's level and lets it settle.
template <class Manager>
Manager* OpenLevel(Game& game, game::ActivityID id, int level) {
  game::DataManager::Find(game.world)->data.GetActivityData(id).currentLevel = level;
  game::DataManager::Find(game.world)->data.activeActivityID = id;
  game.world.LoadSceneNow(scenes::kPlayScene);
  for (int i = 0; i < 10; ++i) game.world.Step(kFrame);
  return game.world.FindObjectOfType<Manager>();
}

}  // namespace bench_game

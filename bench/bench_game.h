#pragma once
// The game as the program installs it, for the benchmarks that play a scene: no sound, no ads,
// a data folder of the run's own.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/audio/audio_system.h"
#include "engine/backend/platform.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/io/settings_store.h"
#include "engine/services/platform_services.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_setup.h"
#include "game/core/progress/activity_id.h"
#include "game/core/progress/data_manager.h"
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
    engine::ServiceSettings services;
    services.adsOff = true;
    engine::InstallPlatformServices(world, services, dataFolder);
    scenes::RegisterAll(world);
    world.LoadSceneNow(scenes::kFirstScene);
    world.Step(kFrame);
    game::DataManager::Find(world)->data.activeActivityID = activity;
  }
};

}  // namespace bench_game

#pragma once

#include <filesystem>
#include <optional>

#include "platform/service_settings.h"

namespace engine {
class AudioSystem;
class World;
}  // namespace engine

namespace scenes {

/// Puts sound into a world: on the sound device, or silent (recording what played).
using AudioInstaller = engine::AudioSystem& (*)(engine::World& world,
                                                std::filesystem::path resourceRoot);

struct GameServiceOptions {
  std::filesystem::path dataFolder;       // the progress record's settings store lives here
  std::filesystem::path resourceDir;      // the generated pictures and sounds
  AudioInstaller installAudio = nullptr;  // none: silent
  bool muted = false;
  /// The ad network, analytics and store review made from these settings; none: the caller
  /// installs stand-ins of its own (tests).
  std::optional<platform::ServiceSettings> platform;
};

/// What every run of the game adds to a world once its screen, renderer and input are there:
/// tweens, sound, the settings store on the data folder and the platform services. The program
/// and the tests both go through here, so a test world holds what the game's world holds, in
/// the same frame order.
engine::AudioSystem& InstallGameServices(engine::World& world, const GameServiceOptions& options);

}  // namespace scenes

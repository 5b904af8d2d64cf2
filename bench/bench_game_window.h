#pragma once
// The whole game in a real window, run by the same frame pacer as the program, for benchmarks
// of what a child's device spends: CPU while the screen stands still, the worst frame of a scene
// change. Taps go in as SDL mouse events, as a real click does.
#include <SDL2/SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/backend/frame_pacer.h"
#include "engine/backend/platform.h"
#include "engine/backend/sdl_input.h"
#include "engine/backend/sdl_render_backend.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/io/settings_store.h"
#include "engine/render/render_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_setup.h"
#include "platform/platform_services.h"
#include "scenes/scene_list.h"

namespace bench_render {

class GameWindow {
 public:
  using Clock = std::chrono::steady_clock;

  GameWindow() {
    engine::Log::SetEchoToStderr(false);
    char folder[] = "/tmp/pg-bench-window-XXXXXX";
    if (mkdtemp(folder)) _dataFolder = folder;
    engine::PlatformOptions options;
    _platform = engine::SetUpPlatform(_world, options);
    if (!_platform.sdl) return;
    engine::InstallInteraction(_world);
    engine::ConnectSdlInput(*_platform.events, _world);
    engine::InstallTweens(_world);
    engine::InstallNullAudio(_world, _world.Get<engine::Resources>()->root()).SetMuted(true);
    _world.Add(std::make_unique<engine::SettingsStore>(_dataFolder));
    _world.Add(std::make_unique<engine::Preferences>(_dataFolder));
    platform::ServiceSettings services;
    services.adsOff = true;  // an ad card would cover the screen being measured
    platform::InstallPlatformServices(_world, services, _dataFolder);
    scenes::RegisterAll(_world);
    _pacer = std::make_unique<engine::FramePacer>(_world, *_platform.render);
  }
  ~GameWindow() {
    _pacer.reset();
    std::error_code ignored;
    if (!_dataFolder.empty()) std::filesystem::remove_all(_dataFolder, ignored);
  }

  bool ok() const { return _platform.sdl != nullptr; }
  engine::World& world() { return _world; }
  SDL_Window* window() const { return _platform.sdl->video().window(); }

  void Open(const std::string& scene) {
    _world.LoadSceneNow(scene);
    _world.Step(1.0f / 60);
  }

  /// Runs the program's frame loop for this many seconds of wall time; returns how long each
  /// frame's step took, in milliseconds.
  std::vector<double> Run(double seconds) {
    std::vector<double> frames;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
      const double left = std::chrono::duration<double>(end - now).count();
      const engine::FrameTiming timing = _pacer->WaitForNextFrame(left);
      if (Clock::now() >= end && (timing.idleSeconds > 0 || timing.pausedSeconds > 0))
        break;  // woken only by the deadline
      const auto start = Clock::now();
      _world.Step(timing.deltaTime, timing.idleSeconds);
      frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return frames;
  }

  /// Press and release on the named UI object, as SDL mouse events the next frame reads.
  bool Click(const std::string& name) {
    const engine::GameObject* object = _world.Find(name);
    const engine::Canvas* canvas =
        object ? object->GetComponentInParent<engine::Canvas>() : nullptr;
    const engine::RectTransform* rect = object ? engine::RectOf(*object) : nullptr;
    if (!canvas || !rect) return false;
    engine::Canvas::RefreshAll(_world);
    const engine::Vec2 at = canvas->WorldToScreenPoint(rect->TransformPoint(rect->rect().center()));
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.clicks = 1;
      event.button.x = static_cast<int>(at.x);
      event.button.y = static_cast<int>(at.y);
      SDL_PushEvent(&event);
    }
    return true;
  }

 private:
  engine::World _world;
  engine::Platform _platform;
  std::unique_ptr<engine::FramePacer> _pacer;
  std::filesystem::path _dataFolder;
};

/// CPU seconds this process (all its threads: the GL driver's too) has used so far.
inline double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace bench_render

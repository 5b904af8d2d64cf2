#pragma once

#include "app/script/script_runner.h"

namespace engine {
class RenderBackend;
class SdlRenderBackend;
}  // namespace engine

namespace app::script {

/// Puts a script's presses into SDL's own event queue, as the window's mouse and keyboard
/// would: the frame's event pump hands them to the input layer (and F11 to the window) like
/// any other event. Screen pixels become window points the way the input layer turns them back.
class SdlScriptDevice : public ScriptDevice {
 public:
  /// `sdl` may be null (a run that only records): presses then go nowhere.
  SdlScriptDevice(engine::SdlRenderBackend* sdl, engine::RenderBackend& backend)
      : _sdl(sdl), _backend(backend) {}

  void SendPointer(Pointer action, engine::Vec2 screen) override;
  void SendKey(ScriptKey key, bool down) override;
  void RequestScreenshot(const std::string& path, engine::ScreenshotDone done) override;

 private:
  engine::SdlRenderBackend* _sdl;
  engine::RenderBackend& _backend;
};

}  // namespace app::script

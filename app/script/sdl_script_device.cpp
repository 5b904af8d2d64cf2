#include "app/script/sdl_script_device.h"

#include <SDL2/SDL.h>

#include "engine/backend/sdl_render_backend.h"
#include "engine/backend/sdl_video.h"
#include "engine/core/log.h"

namespace app::script {

namespace {

SDL_Keycode SdlKey(ScriptKey key) {
  switch (key) {
    case ScriptKey::Escape:
      return SDLK_ESCAPE;
    case ScriptKey::Left:
      return SDLK_LEFT;
    case ScriptKey::Right:
      return SDLK_RIGHT;
    case ScriptKey::Up:
      return SDLK_UP;
    case ScriptKey::Down:
      return SDLK_DOWN;
    case ScriptKey::Return:
      return SDLK_RETURN;
    case ScriptKey::Space:
      return SDLK_SPACE;
    case ScriptKey::Backspace:
      return SDLK_BACKSPACE;
    case ScriptKey::F11:
      return SDLK_F11;
    case ScriptKey::F3:
      return SDLK_F3;
  }
  // Reached only by a value outside the enumeration, as each listed key returns above.
  return SDLK_UNKNOWN;
}

// SDL copies the event into its queue, so callers can pass a local one. A negative result is an
// error; zero means an event filter dropped it, which is not logged.
void Push(SDL_Event& event) {
  if (SDL_PushEvent(&event) < 0)
    engine::Log::Warning(std::string("a scripted event was lost: ") + SDL_GetError());
}

}  // namespace

void SdlScriptDevice::SendPointer(Pointer action, engine::Vec2 screen) {
  if (!_sdl) return;
  SDL_Window* window = _sdl->video().window();
  // Window points, which the input layer scales back to the renderer's pixels.
  int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
  if (window) SDL_GetWindowSize(window, &windowW, &windowH);
  _sdl->OutputSize(outputW, outputH);
  const float sx = outputW > 0 && windowW > 0 ? static_cast<float>(windowW) / outputW : 1.0f;
  const float sy = outputH > 0 && windowH > 0 ? static_cast<float>(windowH) / outputH : 1.0f;
  const int x = static_cast<int>(std::lround(screen.x * sx));
  const int y = static_cast<int>(std::lround(screen.y * sy));
  const Uint32 windowId = window ? SDL_GetWindowID(window) : 0;

  SDL_Event event{};
  if (action == Pointer::Move) {
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = windowId;
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.type = action == Pointer::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = windowId;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = action == Pointer::Down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  Push(event);
}

void SdlScriptDevice::SendKey(ScriptKey key, bool down) {
  if (!_sdl) return;
  SDL_Window* window = _sdl->video().window();
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = window ? SDL_GetWindowID(window) : 0;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = SdlKey(key);
  event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
  Push(event);
}

void SdlScriptDevice::RequestScreenshot(const std::string& path, engine::ScreenshotDone done) {
  _backend.RequestScreenshot(path, std::move(done));
}

}  // namespace app::script

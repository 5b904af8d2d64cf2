#include "engine/backend/sdl_input.h"

#include <SDL2/SDL.h>

#include <memory>

#include "engine/backend/sdl_events.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace engine {

KeyCode KeyFromSdl(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    // The back key, as on Android phones, acts as Escape.
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    default:
      return KeyCode::None;
  }
}

// Scales window points to output pixels: in a window 800 points wide with a 1600 pixel screen, x =
// 100 becomes 200. An unknown window leaves the position unscaled.
Vec2 SdlInput::MousePoint(std::uint32_t windowId, int x, int y, Vec2 screenSize) const {
  int w = 0, h = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
  const float sx = w > 0 ? screenSize.x / static_cast<float>(w) : 1.0f;
  const float sy = h > 0 ? screenSize.y / static_cast<float>(h) : 1.0f;
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

int SdlInput::FingerNumber(SDL_FingerID finger, bool create) {
  if (auto it = _fingers.find(finger); it != _fingers.end()) return it->second;
  if (!create) return -1;
  const auto taken = [this](int n) {
    for (const auto& entry : _fingers)
      if (entry.second == n) return true;
    return false;
  };
  int number = 0;
  while (taken(number)) ++number;
  _fingers[finger] = number;
  return number;
}

void SdlInput::Handle(const SDL_Event& event, Vec2 screenSize) {
  const bool touchMode = _input.mode() == InputMode::Touch;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (touchMode && event.motion.which == SDL_TOUCH_MOUSEID) return;
      _input.MouseMoved(
          MousePoint(event.motion.windowID, event.motion.x, event.motion.y, screenSize));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (touchMode && event.button.which == SDL_TOUCH_MOUSEID) return;
      int button = -1;
      if (event.button.button == SDL_BUTTON_LEFT) button = 0;
      if (event.button.button == SDL_BUTTON_RIGHT) button = 1;
      if (event.button.button == SDL_BUTTON_MIDDLE) button = 2;
      if (button < 0) return;
      _input.MouseButton(
          button, event.type == SDL_MOUSEBUTTONDOWN,
          MousePoint(event.button.windowID, event.button.x, event.button.y, screenSize));
      return;
    }
    case SDL_MOUSEWHEEL: {
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      _input.MouseWheel(
          {static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip});
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Fingers count only in touch mode, and not the copies SDL makes of mouse presses.
      if (!touchMode || event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const Vec2 p{event.tfinger.x * screenSize.x, event.tfinger.y * screenSize.y};
      const int finger = FingerNumber(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (finger < 0) return;
      if (event.type == SDL_FINGERDOWN) {
        _input.TouchDown(finger, p);
      } else if (event.type == SDL_FINGERMOTION) {
        _input.TouchMoved(finger, p);
      } else {
        _input.TouchUp(finger, p);
        _fingers.erase(event.tfinger.fingerId);
      }
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat) return;
      _input.Key(KeyFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        _input.ReleaseAll();
        _fingers.clear();
      }
      return;
    default:
      return;
  }
}

void ConnectSdlInput(SdlEvents& events, World& world) {
  InputState* input = world.Get<InputState>();
  if (!input) {
    Log::Error("no InputState in the world: the window's input goes nowhere");
    return;
  }
  // Shared because std::function must be copyable; the listener's copy keeps the feeder alive. The
  // world and its InputState are held by reference and must outlive the listener.
  auto feeder = std::make_shared<SdlInput>(*input);
  events.AddListener([feeder, &world](const SDL_Event& event) {
    const Screen* screen = world.Get<Screen>();
    const Vec2 size =
        screen ? Vec2{static_cast<float>(screen->width), static_cast<float>(screen->height)}
               : Vec2{1280, 768};
    feeder->Handle(event, size);
  });
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <map>

#include <SDL2/SDL_events.h>

#include "engine/core/math.h"
#include "engine/input/input_state.h"

namespace engine {

class SdlEvents;
class World;

/// Feeds the window's SDL events into the input state. Positions become screen pixels of the
/// renderer's output (which may differ from window points on a high-density display).
///
/// On a desktop the mouse is the pointer and SDL's own mouse events made from touches stand in
/// for fingers; in touch mode fingers are the pointers, SDL's mouse events made from touches are
/// dropped, and a real mouse plays one finger.
class SdlInput {
 public:
  explicit SdlInput(InputState& input) : _input(input) {}

  void Handle(const SDL_Event& event, Vec2 screenSize);

 private:
  Vec2 MousePoint(std::uint32_t windowId, int x, int y, Vec2 screenSize) const;
  /// Small finger numbers, reused once lifted, as phones number touches.
  int FingerNumber(SDL_FingerID finger, bool create);

  InputState& _input;
  std::map<SDL_FingerID, int> _fingers;
};

/// Hands every event the window's pump sees to the world's InputState (install it first, after
/// the platform, so the pump runs before the input is read each frame).
void ConnectSdlInput(SdlEvents& events, World& world);

/// The game's key for an SDL key, or KeyCode::None.
KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace engine

#pragma once

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace game {

/// What a child sees of a wrong move, the same in every activity and with the sound off:
/// nothing that looks like a reward. The piece or card wobbles (its rotation shakes by a few
/// degrees, then it rests exactly as it was), and a tap that hit nothing leaves a brief grey
/// ring where the finger was.
struct WrongMoveCue {
  static constexpr float WOBBLE_SECONDS = 0.4f;
  static constexpr float WOBBLE_DEGREES = 8;
  static constexpr const char* MARK_PICTURE = "Feedback/miss_mark";
  static constexpr float MARK_SECONDS = 0.6f;
  static constexpr float MARK_SIDE = 120;  // canvas units: wider than a fingertip

  /// Wobbles the object. Tapped again mid-wobble, it wobbles on from where it is, so quick taps
  /// never leave it turned.
  static void Wobble(engine::GameObject& object);
  /// The ring at the screen point, drawn over the UI object the tap fell on; it takes no taps
  /// and removes itself.
  static void MarkTap(engine::GameObject& over, engine::Vec2 screen);
};

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game {

/// The star timer of a level: a bar drains from full to empty on the fixed step, and three stars
/// go out as it passes fixed marks. The stars still lit when the child wins are the result.
/// Running out of time never ends a level; it only leaves no stars. While the screen sleeps the
/// bar still drains on the fixed step, and it wakes the screen only when its drawn width changes.
class StarsManager : public engine::Component {
 public:
  /// Element 0 is the last to go out, element 2 the first. A star is lit while its fill is
  /// above 0; the timer sets it only to 1 or 0.
  std::array<engine::Ref<engine::Image>, 3> stars;
  /// The bar: its fill amount is the share of the time left.
  engine::Ref<engine::Image> fillImage;
  /// The countdown stands still while set. Activities set it through Pause/Resume or directly.
  bool _paused = false;

  /// Starts the countdown of a level lasting timeInMillis fixed steps' worth of bar.
  void Reset(int64_t timeInMillis, std::function<void()> onComplete);
  void Pause() { _paused = true; }
  void Resume() { _paused = false; }
  int GetNumStarsLeft() const;

  void FixedUpdate() override;
  /// Asks for a frame only when the bar's drawn width or a star will have changed.
  void LateUpdate() override;

  /// Fixed steps, draining `step` each, until a bar filled to `fill` and `screenWidth` pixels
  /// wide shows something else: its edge reaches the next pixel, a star goes out, or it is
  /// empty. At least 1.
  static double StepsToNextDrawnChange(float fill, float screenWidth, float step);

 private:
  float _step = 0;
  std::function<void()> _onComplete;
};

}  // namespace game

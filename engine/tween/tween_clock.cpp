#include "engine/tween/tween_clock.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times summed in floats drift by a few ulps: a one-second leg must end on the 60th
// 1/60 s frame and on the 50th 0.02 s frame alike.
constexpr double kTolerance = 1e-6;
}  // namespace

float TweenClock::Shown(int leg, double legFraction) const {
  const float t = static_cast<float>(std::clamp(legFraction, 0.0, 1.0));
  const float forward = pingPong && leg % 2 == 1 ? 1 - t : t;
  // Every easing runs from 0 to 1; the ends are given exactly, whatever the rounding inside.
  if (forward <= 0 || forward >= 1) return forward <= 0 ? 0.0f : 1.0f;
  return ease(forward);
}

TweenStep TweenClock::Step(double dt) {
  TweenStep step;
  if (_finished) return step;
  if (!_begun) {
    _waited += dt;
    if (_waited + kTolerance < delay) return step;
    dt = std::max(0.0, _waited - delay);
    _begun = step.begins = true;
  }
  step.shows = true;
  _legTime += dt;
  const int totalLegs = legs < 0 ? REPEAT_FOREVER : std::max(legs, 1);
  while (_legTime + kTolerance >= duration) {
    ++_legsDone;
    if (totalLegs != REPEAT_FOREVER && _legsDone >= totalLegs) {
      _finished = step.finished = true;
      step.progress = Shown(_legsDone - 1, 1);
      return step;
    }
    _legTime = std::max(0.0, _legTime - duration);
    // A leg of no length ends once per step, so an endless one cannot hold up the frame.
    if (duration <= 0) break;
  }
  step.progress = Shown(_legsDone, duration > 0 ? _legTime / duration : 0);
  return step;
}

}  // namespace engine

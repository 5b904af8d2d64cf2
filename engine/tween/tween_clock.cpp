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
  if (finished_) return step;
  if (!begun_) {
    waited_ += dt;
    if (waited_ + kTolerance < delay) return step;
    dt = std::max(0.0, waited_ - delay);
    begun_ = step.begins = true;
  }
  step.shows = true;
  legTime_ += dt;
  const int totalLegs = legs < 0 ? REPEAT_FOREVER : std::max(legs, 1);
  while (legTime_ + kTolerance >= duration) {
    ++legsDone_;
    if (totalLegs != REPEAT_FOREVER && legsDone_ >= totalLegs) {
      finished_ = step.finished = true;
      step.progress = Shown(legsDone_ - 1, 1);
      return step;
    }
    legTime_ = std::max(0.0, legTime_ - duration);
    // A leg of no length ends once per step, so an endless one cannot hold up the frame.
    if (duration <= 0) break;
  }
  step.progress = Shown(legsDone_, duration > 0 ? legTime_ / duration : 0);
  return step;
}

}  // namespace engine

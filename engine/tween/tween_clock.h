#pragma once

#include <algorithm>

#include "engine/tween/easings.h"

namespace engine {

/// Legs without end, for Repeat and PingPong.
inline constexpr int REPEAT_FOREVER = -1;

/// What a tween shows after one step of its clock.
struct TweenStep {
  bool begins = false;    // the delay ended in this step: read the start values now
  bool shows = false;     // past the delay: `progress` is to be shown
  bool finished = false;  // the last leg ended in this step
  float progress = 0;     // eased progress: 0 shows the start, 1 the end
};

/// The timing of one tween, apart from what it animates: a delay, then one or more legs of
/// `duration` seconds of game time, each eased. A ping-pong tween runs its odd legs backwards
/// (the forward leg played in reverse, so it ends exactly at the start); otherwise every leg
/// starts again from the start. Time left over at the end of a leg carries into the next, so a
/// repeating tween keeps its rhythm on any frame length.
class TweenClock {
 public:
  explicit TweenClock(float seconds = 0) : duration(seconds) {}

  float duration;
  float delay = 0;
  int legs = 1;  // REPEAT_FOREVER (any negative count) for no end; 0 counts as 1
  bool pingPong = false;
  EaseFunction ease = EaseFunctionOf(DEFAULT_EASE);

  /// Advances the clock by dt seconds.
  TweenStep Step(double dt);
  bool begun() const { return _begun; }
  /// Seconds of the delay still to wait (0 once begun).
  double delayLeft() const { return _begun ? 0.0 : std::max(0.0, delay - _waited); }
  bool finished() const { return _finished; }
  int legsDone() const { return _legsDone; }

 private:
  float Shown(int leg, double legFraction) const;

  double _waited = 0;
  double _legTime = 0;
  int _legsDone = 0;
  bool _begun = false;
  bool _finished = false;
};

}  // namespace engine

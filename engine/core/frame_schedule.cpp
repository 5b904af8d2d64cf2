#include "engine/core/frame_schedule.h"

#include <algorithm>

namespace engine {

void FrameSchedule::WakeAt(double gameTime) {
  _nextDue = _nextDue ? std::min(*_nextDue, gameTime) : gameTime;
}

std::optional<double> FrameSchedule::WaitFrom(double now) const {
  if (!_screenShown) return std::nullopt;
  if (_frameNeeded) return 0.0;
  if (!_nextDue) return std::nullopt;
  return std::max(0.0, *_nextDue - now);
}

void FrameSchedule::ClearRequests() {
  _frameNeeded = false;
  _fixedStepsKept = false;
  _nextDue.reset();
}

}  // namespace engine

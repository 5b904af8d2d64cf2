#include "engine/core/frame_schedule.h"

#include <algorithm>

namespace engine {

void FrameSchedule::WakeAt(double gameTime) {
  nextDue_ = nextDue_ ? std::min(*nextDue_, gameTime) : gameTime;
}

std::optional<double> FrameSchedule::WaitFrom(double now) const {
  if (!screenShown_) return std::nullopt;
  if (frameNeeded_) return 0.0;
  if (!nextDue_) return std::nullopt;
  return std::max(0.0, *nextDue_ - now);
}

void FrameSchedule::ClearRequests() {
  frameNeeded_ = false;
  fixedStepsKept_ = false;
  nextDue_.reset();
}

}  // namespace engine

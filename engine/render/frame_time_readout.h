#pragma once

#include <array>
#include <chrono>

#include "engine/core/math.h"

namespace engine {

class DrawList;

/// A developer readout of wall-clock frame times (the time between rendered frames), drawn in
/// the top-left corner while shown. F3 toggles it in the window.
class FrameTimeReadout {
 public:
  void Toggle() { visible_ = !visible_; }
  bool visible() const { return visible_; }
  /// Notes that a frame is being rendered now.
  void Tick();
  /// Average and worst of the last frames, in milliseconds.
  float AverageMs() const;
  float WorstMs() const;
  void Paint(DrawList& list) const;

 private:
  static constexpr std::size_t kFrames = 60;
  std::array<float, kFrames> milliseconds_{};
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  std::chrono::steady_clock::time_point last_{};
  bool visible_ = false;
};

}  // namespace engine

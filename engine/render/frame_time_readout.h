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
  void Toggle() { _visible = !_visible; }
  bool visible() const { return _visible; }
  /// Notes that a frame is being rendered now.
  void Tick();
  /// Average and worst of the last frames, in milliseconds.
  float AverageMs() const;
  float WorstMs() const;
  void Paint(DrawList& list) const;

 private:
  static constexpr std::size_t kFrames = 60;
  std::array<float, kFrames> _milliseconds{};
  std::size_t _next = 0;
  std::size_t _filled = 0;
  std::chrono::steady_clock::time_point _last{};
  bool _visible = false;
};

}  // namespace engine

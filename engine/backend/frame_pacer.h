#pragma once

#include <chrono>

namespace engine {

class World;
class RenderSystem;

/// The length of the next frame, and how much of it the loop slept with nothing to do.
struct FrameTiming {
  float deltaTime = 0;
  float idleSeconds = 0;
  /// Wall time slept while the screen was not shown: the game stood still, so it is not in
  /// `deltaTime`.
  float pausedSeconds = 0;
};

/// Paces the window's frame loop so that a still screen costs nothing: while something moves
/// (the world's FrameSchedule asks for the next frame) frames follow each other at the display's
/// rate; otherwise the loop sleeps in SDL's event wait until input arrives, a completion is
/// posted from another thread, or the next due time (a routine's wait, an idle hint) comes. The
/// game clock then advances by the time slept, so a routine waiting 5 s wakes after 5 s.
/// Frames that draw what the screen already shows are not presented. While the window is
/// hidden, minimised or covered the loop sleeps until an event comes, and the game stands still:
/// the garden, the star timer and every wait take up where they were when it shows again.
class FramePacer {
 public:
  /// Longest frame of running time: a stall never turns into one huge step. Time slept idle is
  /// added in full.
  static constexpr float kMaxBusySeconds = 0.1f;
  /// Shortest time from one frame's start to the next. A presented frame waits for the display
  /// anyway (vsync); one that is not presented, because it draws what is shown (a tween that
  /// moves nothing visible), must not spin the loop at thousands of frames a second.
  static constexpr double kMinFrameSeconds = 1.0 / 60;

  FramePacer(World& world, RenderSystem& render);
  ~FramePacer();
  FramePacer(const FramePacer&) = delete;
  FramePacer& operator=(const FramePacer&) = delete;

  /// Blocks until the next frame is needed, or for at most `maxWaitSeconds` (a driver with a
  /// deadline of its own); call it between frames.
  FrameTiming WaitForNextFrame(double maxWaitSeconds = kForever);
  static constexpr double kForever = -1;

 private:
  using Clock = std::chrono::steady_clock;
  World& _world;
  RenderSystem& _render;
  Clock::time_point _frameStart;
};

}  // namespace engine

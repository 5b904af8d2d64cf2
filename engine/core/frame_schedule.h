#pragma once

#include <optional>

namespace engine {

/// What the next frame is needed for. Every part of the engine that moves with time reports here
/// during a frame: something that moves asks for the next frame at once (a running tween, a live
/// particle, a held pointer), something that waits names the game time it is due (a routine's
/// wait, an idle hint). The window's frame loop reads it after the frame: with nothing asked for
/// it draws nothing and sleeps until input or the next due time.
///
/// While the screen is not shown (the window is hidden, minimised or covered) nothing is drawn and
/// nothing is waited for but input: `WaitFrom` answers that no frame is due.
///
/// Separately, `dirty` says the screen no longer shows what it should for a reason the draw lists
/// cannot tell (the window was exposed or resized, a screenshot is wanted); the renderer then
/// presents the next frame even when it draws exactly what it drew before.
class FrameSchedule {
 public:
  /// Something moves: the frame after this one is needed as soon as it can be drawn.
  void RequestFrame() { _frameNeeded = true; }
  /// Something is due at this game time; the earliest one counts.
  void WakeAt(double gameTime);
  /// Something does its work on the fixed step without needing every frame drawn (a timer that
  /// wakes only when its drawn pixels change): the time slept before the next frame is taken in
  /// fixed steps as well.
  void KeepFixedSteps() { _fixedStepsKept = true; }
  /// The screen must be presented again, drawn or not.
  void MarkDirty() { _dirty = true; }

  /// Whether anything of the screen can be seen; set by the window's events.
  void SetScreenShown(bool shown) {
    if (shown && !_screenShown) _dirty = true;  // what it showed before may be gone
    _screenShown = shown;
  }
  bool screenShown() const { return _screenShown; }

  bool frameNeeded() const { return _frameNeeded; }
  bool fixedStepsKept() const { return _fixedStepsKept; }
  std::optional<double> nextDue() const { return _nextDue; }
  bool dirty() const { return _dirty; }

  /// Game time to wait from `now` before the next frame: 0 when one is needed at once (also for
  /// a due time already passed), none when nothing at all is waiting or the screen is not shown.
  std::optional<double> WaitFrom(double now) const;

  /// The world clears the requests as each frame begins; they are made again by what still
  /// moves or waits.
  void ClearRequests();
  /// The renderer clears the dirty mark once it has presented.
  void ClearDirty() { _dirty = false; }

 private:
  bool _frameNeeded = true;  // the first frame is always needed
  bool _fixedStepsKept = false;
  std::optional<double> _nextDue;
  bool _dirty = true;
  bool _screenShown = true;
};

}  // namespace engine

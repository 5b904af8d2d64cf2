#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

/// The parts of the screen a frame must draw again when the screen keeps what the frame before
/// drew: every command that the new frame draws and the old one did not, or the other way round,
/// covers its bounds. Commands are matched in order (a command drawn in both frames, with the same
/// ones before it in both, changes nothing), so outside the damaged rectangles both frames put
/// the same commands over each pixel in the same order: the same pixels.
///
/// A frame that would redraw most of the screen anyway is drawn whole (`full`).
class ScreenDamage {
 public:
  /// Where a command draws on its target, in target pixels.
  using Bounds = std::function<Rect(const DrawCommand&)>;
  /// Commands that must be drawn again even when they match (a picture that was just drawn into).
  using Changed = std::function<bool(const DrawCommand&)>;

  /// At most this many rectangles; more are merged into the ones that grow least.
  static constexpr std::size_t kMaxRects = 6;

  void Reset();
  void MarkFull() { _full = true; }
  /// Adds what differs between the list drawn last and the one drawn now.
  void Compare(const DrawList& before, const DrawList& after, const Bounds& bounds,
               const Changed& changed);
  void Add(Rect area);
  /// Makes the rectangles whole pixels inside a screen of this size (a pixel more all round, for
  /// what filtering blends in at an edge), none overlapping another, at most kMaxRects of them;
  /// when they cover more than `wholeShare` of the screen, the frame is drawn whole.
  void Finish(int width, int height, float wholeShare);

  bool full() const { return _full; }
  bool empty() const { return !_full && _rects.empty(); }
  std::span<const Rect> rects() const { return _rects; }

 private:
  /// Two commands at the same place in both frames that differ.
  void AddChanged(const DrawCommand& before, const DrawCommand& after, const Bounds& bounds);
  void Merge();
  std::vector<Rect> _rects;
  bool _full = false;
};

}  // namespace engine

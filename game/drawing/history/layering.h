#pragma once

namespace game::drawing {

/// Sorting orders of one picture's drawing: parts keep their design order until filled; a
/// filled part goes one above the newest stroke or stamp, so it covers what was drawn on it;
/// the next stroke or stamp goes above the newest stroke and above the last filled part.
struct Layering {
  int currentSortingOrder = 0;   // of the newest stroke or stamp
  int lastPartSortingOrder = 0;  // of the last filled part

  /// The order of a new stroke or stamp; it becomes the current one.
  int NextDrawnOrder() {
    int order = currentSortingOrder + 1;
    if (order <= lastPartSortingOrder) order = lastPartSortingOrder + 1;
    currentSortingOrder = order;
    return order;
  }
  /// A stroke that came to nothing gives its order back.
  void WithdrawDrawn() { --currentSortingOrder; }
  /// The order of a part filled now; fills do not advance the strokes' order.
  int NextFillOrder() {
    lastPartSortingOrder = currentSortingOrder + 1;
    return lastPartSortingOrder;
  }
  void Clear() { *this = {}; }
};

/// A fill of the part that was filled last, with the colour it already has, changes nothing
/// and is not recorded; the same colour after another action is recorded again.
inline bool FillIsRecorded(bool lastActionWasThisPart, bool alreadyThisColour) {
  return !(lastActionWasThisPart && alreadyThisColour);
}

}  // namespace game::drawing

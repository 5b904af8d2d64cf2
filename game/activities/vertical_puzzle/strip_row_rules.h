#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/random.h"

namespace game {

/// Strips of every vertical-puzzle picture: the row has one slot per strip, and the art
/// generator cuts each picture into as many.
inline constexpr int VERTICAL_PUZZLE_STRIPS = 5;

/// True when some element of the list equals its position (a strip standing in its own slot).
bool IsNumberInPlace(const std::vector<int>& list);

/// Reorders the list in place until no element equals its position, by swapping two positions
/// drawn at random (possibly the same) at a time. A list already in that state stays as it is.
/// A list of fewer than two elements cannot be deranged and is left alone.
void ShuffleList(engine::Random& random, std::vector<int>& list);

/// One strip of the row as the making-room rule sees it.
struct RowStrip {
  int num = 0;           // the slot it occupies (the held strip: the slot it would drop into)
  float x = 0;           // where it stands now, in world units
  bool sliding = false;  // still on its way to its slot: not moved again until it arrives
};

/// Makes room for the held strip: each neighbour of its slot that it has come within `margin`
/// of, or passed, takes the held strip's slot, which moves one on, so a fast finger slides
/// several strips in one call. Neighbours are taken nearest first, so the slots stay a
/// permutation; a neighbour still sliding stops the walk on its side. Returns the strips that
/// must now slide to their new `num`, and marks them sliding.
std::vector<size_t> MakeRoom(std::vector<RowStrip>& strips, size_t held, float margin);

}  // namespace game

#pragma once

#include <cstdint>
#include <span>

#include "game/activities/colour_match/set_counters.h"
#include "game/core/progress/activity_data.h"

namespace game {

/// Progress of colour match.
class ColorMatchActivityData : public ActivityData {
 public:
  ColorMatchActivityData() { numLevels = 17; }

  /// Pairs per level (not stored: always the program's table).
  std::span<const int32_t> setCounters = ColorMatchSetCounters();

  /// Pairs of the current level. A level past the table (after the last level, or from a stored
  /// record that counts more levels than the program has sets) uses the nearest entry.
  int GetLevelImagesNum() const;
};

}  // namespace game

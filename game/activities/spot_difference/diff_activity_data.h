#pragma once

#include <cstdint>

#include "game/core/progress/activity_data.h"

namespace game {

/// Levels of spot the difference in this program; the stored numLevels (15, from the first
/// version) is kept in the record but not used.
inline constexpr int32_t DIFF_NUM_LEVELS = 37;

/// Progress of spot the difference.
class DiffActivityData : public ActivityData {
 public:
  DiffActivityData() { numLevels = 15; }
  int getNumLevels() const override { return DIFF_NUM_LEVELS; }
};

}  // namespace game

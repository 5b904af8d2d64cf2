#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// value + delta, held inside the int32 range. Star counts come from stored text and may be
/// anything; adding to a huge one must not overflow.
inline int32_t SaturatingAdd(int32_t value, int64_t delta) {
  constexpr int64_t low = std::numeric_limits<int32_t>::min();
  constexpr int64_t high = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(static_cast<int64_t>(value) + delta, low, high));
}

}  // namespace game

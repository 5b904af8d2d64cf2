#pragma once

#include <cstdint>
#include <span>

namespace game {

/// Pairs of pictures in each colour-match level (levels 0 to 16).
std::span<const int32_t> ColorMatchSetCounters();

}  // namespace game

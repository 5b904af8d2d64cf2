#include "game/activities/colour_match/set_counters.h"

#include <array>

namespace game {
namespace {

// Levels 4 and 12 have 4 pairs, every other level 5.
constexpr std::array<int32_t, 17> kSetCounters = {5, 5, 5, 5, 4, 5, 5, 5, 5,
                                                  5, 5, 5, 4, 5, 5, 5, 5};

}  // namespace

std::span<const int32_t> ColorMatchSetCounters() {
  return kSetCounters;
}

}  // namespace game

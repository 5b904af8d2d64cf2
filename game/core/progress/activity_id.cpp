/*
 * Turns an activity's value into its name through a table, giving an empty view for values outside
 * it.
 */
#include "game/core/progress/activity_id.h"

#include <array>

namespace game {
namespace {

// In value order from EMPTY (-1).
constexpr std::array<std::string_view, ACTIVITY_COUNT + 1> kNames = {
    "EMPTY",    "DIFF",        "BLOCKS",    "SUM",           "MATCH",
    "CUBE",     "IMAGE_MATCH", "CROSSWORD", "SQUARE_PUZZLE", "VERTICAL_PUZZLE",
    "FIND_ODD", "SHADOW",      "MATH_MAZE", "MEMMORY",
};

}  // namespace

std::string_view ActivityIDName(ActivityID id) {
  // EMPTY is -1, so it reads slot 0 and DIFF reads slot 1.
  const int64_t slot = static_cast<int64_t>(id) + 1;
  if (slot < 0 || slot >= static_cast<int64_t>(kNames.size())) return {};
  return kNames[static_cast<size_t>(slot)];
}

}  // namespace game

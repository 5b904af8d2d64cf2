#pragma once

#include <cstdint>
#include <string_view>

namespace game {

/// The puzzle activities: the thirteen the program has. The values are stored in the progress
/// record and the names (given by each activity's descriptor) are the analytics texts
/// ("FIND_ODD_3", the "id" of the activity-chosen event). An activity added later takes the
/// next free value in its own descriptor.
enum class ActivityID : int32_t {
  EMPTY = -1,
  DIFF = 0,
  BLOCKS = 1,
  SUM = 2,
  MATCH = 3,
  CUBE = 4,
  IMAGE_MATCH = 5,
  CROSSWORD = 6,
  SQUARE_PUZZLE = 7,
  VERTICAL_PUZZLE = 8,
  FIND_ODD = 9,
  SHADOW = 10,
  MATH_MAZE = 11,
  MEMORY = 12,
};

/// The value's name ("DIFF", "MEMMORY", "EMPTY"), as its activity's descriptor gives it; an
/// empty text for a value no playable activity has.
std::string_view ActivityIDName(ActivityID id);

}  // namespace game

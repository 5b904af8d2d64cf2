/*
 * Moves the maze's character on with each level advance and keeps its stored index in range.
 */
#include "game/activities/number_maze/math_maze_activity_data.h"

#include "game/core/progress/record_repair.h"

namespace game {

void MathMazeActivityData::AdvanceLevel(int stars) {
  ActivityData::AdvanceLevel(stars);
  currCharacterIndex = currCharacterIndex >= maxCharacterIndex ? 1 : currCharacterIndex + 1;
}

void MathMazeActivityData::RepairStoredValues(std::string_view record) {
  ActivityData::RepairStoredValues(record);
  // The maximum is clamped first because it bounds the index below.
  ClampStored(maxCharacterIndex, 1, INT32_MAX, record, "maxCharacterIndex");
  ClampStored(currCharacterIndex, 1, maxCharacterIndex, record, "currCharacterIndex");
}

}  // namespace game

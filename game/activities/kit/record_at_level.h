#pragma once

#include "game/core/progress/activity_data.h"

namespace game {

/// A copy of the activity's record as the build of `level` would find it: its own fields as
/// they stand (a fresh record when `record` is of another kind) and `level` as the level being
/// played. What the build takes from the record (moving a cursor on) then moves only the copy.
template <class Record>
Record RecordAtLevel(const ActivityData& record, int level) {
  Record at;
  if (const auto* own = dynamic_cast<const Record*>(&record)) at = *own;
  at.currentLevel = level;
  return at;
}

}  // namespace game

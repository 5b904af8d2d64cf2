#pragma once

#include "game/core/progress/activity_id.h"

namespace game {

class ActivityData;

/// Levels the level pages never go beyond, whatever a stored record says: four times the
/// longest activity, so every level a record can really hold is shown.
inline constexpr int MAX_SHOWN_LEVELS = 200;

/// The level count of the activity in this program: a fresh record's getNumLevels().
int ProgramLevelCount(ActivityID id);

/// How many level buttons the level pages of an activity show. The record's count (for most
/// activities the stored numLevels, kept as the record has it) decides as long as it is one
/// this program can show: never more than the larger of the program's count and the completed
/// levels (and never more than MAX_SHOWN_LEVELS), never fewer than the completed levels the
/// program has. A number in a file so never decides how much the menu builds.
int ShownLevelCount(const ActivityData& record, int programLevels);

}  // namespace game

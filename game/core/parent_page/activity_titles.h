#pragma once

#include <string_view>

#include "game/core/progress/activity_id.h"

namespace game {

/// The activity's name as a grown-up reads it ("Memory cards"); empty for a value outside the
/// list.
std::string_view ActivityTitle(ActivityID id);

}  // namespace game

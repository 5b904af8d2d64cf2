#pragma once

#include <string>

namespace game {

class ActivityData;

/// One activity's progress as a parent reads it at a glance: "12 of 37 levels, 30 stars".
/// The stars are those of the completed levels' latest results, so spending stars on the
/// menu's bubbles does not make a level look less well done.
std::string ProgressLine(const ActivityData& activity);

}  // namespace game

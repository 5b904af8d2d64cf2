#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace game {

/// Reads an HTML colour text, "#RRGGBB" or "#RRGGBBAA" (hex digits of either case), into
/// `color`. Anything else leaves `color` as it was and answers false.
bool TryParseHtmlColor(std::string_view text, engine::Color& color);

}  // namespace game

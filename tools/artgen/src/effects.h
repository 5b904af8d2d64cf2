#pragma once

#include "tools/artgen/src/color.h"
#include "tools/artgen/src/surface.h"

namespace artgen {

/// Puts a rim of `color`, `width` pixels wide, around everything drawn on the surface, by
/// dilating its alpha (an exact distance transform, so the rim is round and even).
void AddOutline(const Surface& surface, Color color, double width);

}  // namespace artgen

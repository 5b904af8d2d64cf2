#pragma once

#include "tools/artgen/src/color.h"
#include "tools/artgen/src/surface.h"

namespace artgen {

/// Puts a rim of `color`, `width` pixels wide, around everything drawn on the surface, by
/// dilating its alpha (an exact distance transform, so the rim is round and even).
void AddOutline(const Surface& surface, Color color, double width);

/// Turns the hue of everything drawn on the surface by `degrees` around the colour wheel,
/// keeping brightness and alpha: the same picture in another colour.
void TurnHue(const Surface& surface, double degrees);

}  // namespace artgen

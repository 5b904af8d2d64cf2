#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace artgen {

/// Path builders. Each adds a closed path to `cr` in its current user space; callers set up
/// the transform of the layer's box, so the unit-box builders draw into (0, 0)-(1, 1).

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
/// A paint blob with a few drops around it, in the unit box; the seed picks its wobble.
void SplatPath(cairo_t* cr, uint32_t seed);

/// The button symbols: "play", "pause", "replay", "next", "back", "home", "close", "check",
/// "heart". Filled with the nonzero rule.
bool IsKnownIcon(const std::string& name);
void IconPath(cairo_t* cr, const std::string& name);

}  // namespace artgen

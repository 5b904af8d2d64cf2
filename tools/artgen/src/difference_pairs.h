#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tools/artgen/src/generator.h"
#include "tools/artgen/src/manifest.h"

namespace artgen {

/// The spot-the-difference levels of a manifest: its "difference_levels" section names, per
/// level, a theme, a seed and a number of differences. Each level is composed once into a
/// scene of emoji on the theme's background and its twin with that many changes (an item gone,
/// recoloured, swapped, moved or mirrored), and both the two pictures and the hotspot table
/// come from that one composition, so art and hotspots cannot disagree.
///
/// Section keys: "size" [w, h] of each picture, "grid" [columns, rows] of item cells (the top
/// row holds the theme's "top" items, the others its "ground" items), "themes" by name, each
/// with "background" (layers), "top" and "ground" (glyph pools), optional "twins" (pairs of
/// glyphs that differ in colour) and "facing" (glyphs whose mirror image shows), "levels", and
/// an optional "ramp": steps {"from_level": L, "kinds": [...]} naming the kinds of difference
/// ("gone", "recolour", "swap", "move", "mirror") the levels from L on use, so the easy kinds
/// come first. Without a ramp every level uses every kind.

/// Adds two pictures per level, "<folder>/level_<i>_a" and "_b". Throws ManifestError for a
/// bad section or a composition whose hotspots would be too small, overlap or leave the picture.
void AddDifferenceLevels(const nlohmann::json& section, const std::string& folder,
                         const std::string& where, Manifest& manifest);

/// Writes "<out>/<folder>/levels.json" for every manifest with a "difference_levels" section:
/// per level the two picture names, the picture size, the hotspot rectangles [x, y, w, h]
/// in picture pixels (origin top-left) and the kind of each difference. Counts into `result`.
void WriteDifferenceTables(const std::vector<std::string>& manifestPaths, const std::string& out,
                           GenerateResult& result);

}  // namespace artgen

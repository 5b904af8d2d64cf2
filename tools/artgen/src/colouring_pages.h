#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tools/artgen/src/generator.h"
#include "tools/artgen/src/manifest.h"

namespace artgen {

/// The colouring pages of a manifest: its "colouring_pages" section lists pages, each a few
/// named parts made of shapes (the shape layers: rect, circle, star, icon, splat, with their
/// box, rotation, flip, radius, points, inner). Parts are drawn in order and a later part covers
/// an earlier one, so every part keeps only what shows of it: the parts of a page never
/// overlap, as the regions of a printed colouring page do.
///
/// Section keys: "size" [w, h] of every page, "outline" (colour) and "outline_width" (pixels)
/// of the line art, and "pages": {"name", "category" ("PICTURES" or "FREE_DRAW"), "parts":
/// [{"name", "shapes": [...]}]}.

/// Adds per page one white picture per part, "<folder>/<page>/<part>", the same size as the
/// page, and the dark line art over all parts, "<folder>/<page>/outline". Throws ManifestError.
void AddColouringPages(const nlohmann::json& section, const std::string& folder,
                       const std::string& where, Manifest& manifest);

/// Writes "<out>/<folder>/pictures.json" for every manifest with a "colouring_pages" section:
/// the pages in order, each with its name, category and part names, and the page size.
void WriteColouringTables(const std::vector<std::string>& manifestPaths, const std::string& out,
                          GenerateResult& result);

}  // namespace artgen

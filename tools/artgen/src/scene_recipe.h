#pragma once

#include <nlohmann/json.hpp>

#include "tools/artgen/src/fields.h"

namespace artgen {

/// A whole little scene: a sky, optionally a ground from `horizon` (share of the height) down,
/// any `layers` of scenery over them, and `items`, emoji stickers placed by their centre and
/// size, each as [glyph, centre x, centre y, size] in shares of the picture (size of the
/// smaller side), with an optional fifth entry true to mirror it. Puzzle pictures are scenes:
/// cut into pieces, each piece keeps something the child can recognise.
nlohmann::json SceneRecipe(Fields& fields, int width, int height);

}  // namespace artgen

#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tools/artgen/src/fields.h"

namespace artgen {

/// A recipe turns the keys of one manifest entry into a list of layers (the same JSON layer
/// objects a "layers" entry spells out). It reads its keys through `fields`, so any key the
/// recipe does not know is reported. `width` and `height` are the picture's size in pixels.
using Recipe = nlohmann::json (*)(Fields& fields, int width, int height);

/// The recipe of that name, or null.
Recipe FindRecipe(const std::string& name);
std::vector<std::string> RecipeNames();

}  // namespace artgen

#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tools/artgen/src/layer.h"

namespace artgen {

/// Reads one layer object of a manifest (see the README for its keys); throws ManifestError.
Layer ParseLayer(const nlohmann::json& object, const std::string& where);

std::vector<Layer> ParseLayers(const nlohmann::json& list, const std::string& where);

}  // namespace artgen

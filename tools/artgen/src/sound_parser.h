#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "tools/artgen/src/sound.h"

namespace artgen {

/// Reads one entry of a manifest's "sounds" list; throws ManifestError.
SoundJob ParseSound(const nlohmann::json& entry, const std::string& folder,
                    const std::string& where);

}  // namespace artgen

#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace artgen {

/// A file of a section's folder: "<folder>/<name>", or the name alone without a folder.
std::string InFolder(const std::string& folder, const std::string& name);

/// Writes a section's JSON table (the game reads it beside the pictures) to `out`/`file`,
/// making its folder; throws ManifestError if it cannot be written whole.
void WriteTable(const std::string& out, const std::string& file, const nlohmann::json& table);

}  // namespace artgen

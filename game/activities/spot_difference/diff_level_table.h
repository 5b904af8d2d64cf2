#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace game {

/// One level of spot the difference as the level table gives it: the two pictures (names under
/// "DifferenceActivity/") and the places where they differ.
struct DiffLevel {
  std::string leftPicture;
  std::string rightPicture;
  engine::Vec2 size;  // of each picture, in pixels
  /// In picture pixels measured from the picture's top-left corner, y down: `x` and `y` give
  /// the rectangle's top-left corner.
  std::vector<engine::Rect> differences;
};

/// The resource path of a picture the table names.
std::string DiffPicturePath(std::string_view name);

/// The level table made with the pictures, under the resources folder.
inline constexpr std::string_view DIFF_LEVEL_TABLE = "DifferenceActivity/levels.json";

/// Reads the table's text. A table that is not JSON, lacks a level the activity needs, names a
/// picture that is no plain name, or has a level without differences or with a difference
/// outside its picture gives nothing, and `error` says why.
std::optional<std::vector<DiffLevel>> ParseDiffLevels(std::string_view text, std::string& error);

/// The table under the resources root; empty, with one developer log line, when it is missing
/// or bad.
std::vector<DiffLevel> LoadDiffLevels(const std::filesystem::path& resourceRoot);

}  // namespace game

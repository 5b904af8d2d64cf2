#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

/// The picture of each vertical-puzzle level: entry L names the picture of level L. The first
/// 15 entries are also the record's stored (and unused) name list.
std::span<const std::string_view> VerticalPuzzleNames();

/// The resource path of strip `strip` of the named picture.
std::string VerticalStripPath(std::string_view picture, int strip);

/// How many leading entries of VerticalPuzzleNames() a fresh record stores as its name list.
inline constexpr size_t VERTICAL_PUZZLE_STORED_NAMES = 15;

}  // namespace game

#pragma once

#include <span>
#include <string_view>

namespace game {

/// The picture of each vertical-puzzle level: entry L names the picture of level L. The first
/// 15 entries are also the record's stored (and unused) name list.
std::span<const std::string_view> VerticalPuzzleNames();

/// How many leading entries of VerticalPuzzleNames() a fresh record stores as its name list.
inline constexpr size_t VERTICAL_PUZZLE_STORED_NAMES = 15;

}  // namespace game

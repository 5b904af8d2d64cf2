#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

/// The crossword's word list, 708 entries in level order. Entry 0 is never used by a level;
/// some words stand twice and three hold capitals (the levels take them lower-cased).
std::span<const std::string_view> CrosswordWords();

/// The word in lower case, as the levels take it and as its sound and picture are named.
std::string LowerCase(std::string_view word);

}  // namespace game

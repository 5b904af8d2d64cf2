#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

/// Draws a whole number from [min, max).
using DrawNumber = std::function<int(int min, int max)>;

/// The pair numbers 0 .. pairs - 1 in the order a row shows them: each place takes a number
/// drawn uniformly from those still left, so every number comes once, in a random order.
std::vector<int> DrawRowOrder(int pairs, const DrawNumber& draw);

/// The prefixes of the pictures of the top row and of the bottom row.
inline constexpr const char* COLOR_MATCH_TOP_ROW = "a_";
inline constexpr const char* COLOR_MATCH_BOTTOM_ROW = "b_";

/// The picture set a level shows: level L shows set L, and after the last level the record
/// counts one level more than there are sets, which shows the last set again.
int ColorMatchSetOfLevel(int level);

/// The picture of pair `pair` in colour-match set `set`: the top row shows prefix "a_", the
/// bottom row "b_" ("ColorMatchActivity/set_3/b_2").
std::string ColorMatchPicturePath(int set, const char* prefix, int pair);

}  // namespace game

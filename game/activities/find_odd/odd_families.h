#pragma once

#include <span>
#include <string_view>

namespace game {

/// The 37 picture families of find the odd one, in the order the groups take them. Family F has
/// the odd picture "FindTheOddActivity/" + F + "_1" and the common one F + "_2".
std::span<const std::string_view> FindTheOddFamilies();

}  // namespace game

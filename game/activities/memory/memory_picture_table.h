#pragma once

#include <array>
#include <span>
#include <string_view>

namespace game {
namespace memory_levels {

// Card pictures of the first ten memory levels, relative to the colour-match picture folder.
// Each level lists one picture per pair.
inline constexpr std::string_view LEVEL_0[] = {"set_13/a_1", "set_14/a_0"};
inline constexpr std::string_view LEVEL_1[] = {"set_12/a_0", "set_12/b_0"};
inline constexpr std::string_view LEVEL_2[] = {"set_15/a_3", "set_15/b_3"};
inline constexpr std::string_view LEVEL_3[] = {"set_2/a_0", "set_2/b_1"};
inline constexpr std::string_view LEVEL_4[] = {"set_0/a_0", "set_0/b_0", "set_0/a_3"};
inline constexpr std::string_view LEVEL_5[] = {"set_10/a_0", "set_10/a_4", "set_10/b_0"};
inline constexpr std::string_view LEVEL_6[] = {"set_11/a_2", "set_11/a_3", "set_11/a_4"};
inline constexpr std::string_view LEVEL_8[] = {"set_16/b_1", "set_16/b_2", "set_16/b_3"};
inline constexpr std::string_view LEVEL_9[] = {"set_13/a_1", "set_13/a_2", "set_13/a_4"};

}  // namespace memory_levels

/// Pictures of levels 0 to 9; level 7 repeats level 4.
inline constexpr std::array<std::span<const std::string_view>, 10> MEMORY_FIXED_PICTURES = {
    memory_levels::LEVEL_0, memory_levels::LEVEL_1, memory_levels::LEVEL_2, memory_levels::LEVEL_3,
    memory_levels::LEVEL_4, memory_levels::LEVEL_5, memory_levels::LEVEL_6, memory_levels::LEVEL_4,
    memory_levels::LEVEL_8, memory_levels::LEVEL_9,
};

/// From level 10 the pictures come from one of the colour-match sets "set_0" to "set_16",
/// each holding "a_k" and "b_k" versions of its pictures k.
inline constexpr int MEMORY_PICTURE_SETS = 17;

}  // namespace game

/*
 * Holds the fixed table of family names and hands it out as a view without copying; the table is
 * static, so the view stays valid.
 */
#include "game/activities/find_odd/odd_families.h"

#include <array>

namespace game {
namespace {

// The size has to follow the list: too small does not compile, too large leaves empty names at the
// end.
constexpr std::array<std::string_view, 37> kFamilies = {
    "bluey",      "broccoli",   "butterfly_1", "butterfly_2", "butterfly_3", "butterfly_4",
    "camera",     "cherry",     "chili",       "chimpunk",    "compass",     "corn",
    "crocodile",  "eggplant",   "elephant",    "fox",         "giraffe",     "hat",
    "hedgehog",   "icecream_1", "icecream_2",  "icecream_3",  "icecream_4",  "lemon",
    "leopard",    "lettuce",    "lion",        "mango",       "onion",       "owl",
    "pinky",      "pumpkin",    "purpley",     "redy",        "tiger",       "tomato",
    "watermelon",
};

}  // namespace

std::span<const std::string_view> FindTheOddFamilies() {
  return kFamilies;
}

}  // namespace game

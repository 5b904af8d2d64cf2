#include "game/activities/vertical_puzzle/vertical_puzzle_names.h"

#include <array>

namespace game {
namespace {

// A name inserted in the middle shifts the picture of each later level. The size must grow with
// the list.
constexpr std::array<std::string_view, 25> kNames = {
    "angel",
    "candy",
    "cart",
    "castle",
    "dog",
    "dove",
    "dragon",
    "flowers",
    "heart",
    "mail",
    "message",
    "prince",
    "princess",
    "ring",
    "unicorn",
    "image_vertical_0",
    "image_vertical_1",
    "image_vertical_2",
    "image_vertical_3",
    "image_vertical_4",
    "image_vertical_5",
    "image_vertical_6",
    "image_vertical_7",
    "image_vertical_8",
    "image_vertical_9",
};

}  // namespace

std::span<const std::string_view> VerticalPuzzleNames() {
  return kNames;
}

std::string VerticalStripPath(std::string_view picture, int strip) {
  return "VerticalPuzzle/" + std::string(picture) + "_" + std::to_string(strip);
}

}  // namespace game

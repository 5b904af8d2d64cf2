#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Folder of the find-the-odd-one pictures.
inline constexpr std::string_view ODD_PICTURE_FOLDER = "FindTheOddActivity/";

/// The picture of family F: F + "_1" is the odd one, F + "_2" the one all the others show.
std::string OddPicturePath(std::string_view family, bool odd);

/// The pictures of one group of `count`, the odd one at `oddPlace` (out of range: none).
std::vector<std::string> OddGroupPictures(std::string_view family, int count, int oddPlace);

/// How a group of pictures stands on the panel: so many columns of square cells.
struct OddGroupGrid {
  int columns;
  float cellSize;  // canvas units
};

/// The grid for a group of `count` pictures: one row of four, then two rows of three or four.
OddGroupGrid OddGroupGridFor(int count);

}  // namespace game

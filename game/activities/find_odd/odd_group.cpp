#include "game/activities/find_odd/odd_group.h"

namespace game {

std::string OddPicturePath(std::string_view family, bool odd) {
  std::string path(ODD_PICTURE_FOLDER);
  path += family;
  path += odd ? "_1" : "_2";
  return path;
}

std::vector<std::string> OddGroupPictures(std::string_view family, int count, int oddPlace) {
  std::vector<std::string> pictures;
  for (int i = 0; i < count; ++i) pictures.push_back(OddPicturePath(family, i == oddPlace));
  return pictures;
}

OddGroupGrid OddGroupGridFor(int count) {
  // Cells as big as the panel allows, so the small difference is easy to see.
  if (count <= 4) return {count, 250};
  if (count <= 6) return {3, 230};
  return {(count + 1) / 2, 220};
}

}  // namespace game

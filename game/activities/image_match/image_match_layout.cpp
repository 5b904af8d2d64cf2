#include "game/activities/image_match/image_match_layout.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr int FIRST_SORTING_ORDER = 100;
constexpr float SMALLEST_PICTURE = 84;  // canvas units: still a good target for a finger
constexpr float LARGEST_PICTURE = 150;

}  // namespace

std::vector<PictureSlot> ImageMatchSlots(int words) {
  std::vector<PictureSlot> slots;
  for (int i = 0; i < words; ++i) {
    slots.push_back({i, FIRST_SORTING_ORDER + 2 * i});
    slots.push_back({words - 1 - i, FIRST_SORTING_ORDER + 2 * i + 1});
  }
  return slots;
}

float ImageMatchPictureSize(int pictures, engine::Vec2 areaSize) {
  if (pictures <= 0) return LARGEST_PICTURE;
  // About as big as the area shared out among the pictures, so a small level barely overlaps.
  const float share = std::sqrt(areaSize.x * areaSize.y / static_cast<float>(pictures));
  return std::clamp(share * 0.8f, SMALLEST_PICTURE, LARGEST_PICTURE);
}

engine::Vec2 ScatterPoint(engine::Vec2 areaSize, float u, float v) {
  return {std::clamp(u, 0.0f, 1.0f) * areaSize.x, -std::clamp(v, 0.0f, 1.0f) * areaSize.y};
}

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game {

/// One picture of a level: which word of the level it shows and its drawing order.
struct PictureSlot {
  int word;
  int sortingOrder;
};

/// The pictures of a level of `words` different words, in the order they are made: word 0,
/// word n-1, word 1, word n-2, ..., each word twice, drawn in orders 100, 101, 102, ...
std::vector<PictureSlot> ImageMatchSlots(int words);

/// The side of a picture when `pictures` lie in an area of `areaSize`: big while few, smaller as
/// the pile grows, never too small for a finger.
float ImageMatchPictureSize(int pictures, engine::Vec2 areaSize);

/// Where a picture's centre lands in the area, from its top-left corner: `u` and `v` are shares
/// (0..1) of the area's width and height.
engine::Vec2 ScatterPoint(engine::Vec2 areaSize, float u, float v);

}  // namespace game

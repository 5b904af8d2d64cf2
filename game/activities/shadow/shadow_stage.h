#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace game {

/// One stage of shadow match: the picture numbers of the row of pictures and of the row of
/// shadows, left to right. Both rows hold the same numbers, each once, in orders of their own.
struct ShadowStage {
  std::vector<int> pictures;
  std::vector<int> shadows;
};

/// The resource paths of picture number `picture` and of its shadow.
std::string ShadowPicturePath(int picture);
std::string ShadowOutlinePath(int picture);

/// Deals a stage of `count` different pictures out of the numbers 1 to `numImages` (at most
/// all of them), the two rows shuffled independently.
ShadowStage DealShadowStage(engine::Random& random, int count, int numImages);

/// Which picture of the row the hint hand shows the way for, given which are matched already:
/// the last one not yet matched, or the first when every one is (or the row is empty).
int ShadowHintPicture(const std::vector<bool>& matched);

}  // namespace game

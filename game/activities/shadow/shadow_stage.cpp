#include "game/activities/shadow/shadow_stage.h"

#include <algorithm>

#include "engine/core/random.h"

namespace game {

namespace {

// Takes the numbers out of `pool` one by one, each a uniform pick of those left.
std::vector<int> DrawAll(engine::Random& random, std::vector<int> pool) {
  std::vector<int> order;
  while (!pool.empty()) {
    const int pick = random.Range(0, static_cast<int>(pool.size()));
    order.push_back(pool[static_cast<std::size_t>(pick)]);
    pool.erase(pool.begin() + pick);
  }
  return order;
}

}  // namespace

std::string ShadowPicturePath(int picture) {
  return "Shadow/picture_" + std::to_string(picture);
}

std::string ShadowOutlinePath(int picture) {
  return ShadowPicturePath(picture) + "_shadow";
}

ShadowStage DealShadowStage(engine::Random& random, int count, int numImages) {
  std::vector<int> pool;
  for (int n = 1; n <= numImages; ++n) pool.push_back(n);
  std::vector<int> chosen = DrawAll(random, std::move(pool));
  chosen.resize(std::min(chosen.size(), static_cast<std::size_t>(std::max(count, 0))));
  return {DrawAll(random, chosen), DrawAll(random, chosen)};
}

int ShadowHintPicture(const std::vector<bool>& matched) {
  for (int i = static_cast<int>(matched.size()) - 1; i >= 0; --i)
    if (!matched[static_cast<std::size_t>(i)]) return i;
  return 0;
}

}  // namespace game

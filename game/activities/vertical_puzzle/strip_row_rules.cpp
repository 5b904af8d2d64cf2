#include "game/activities/vertical_puzzle/strip_row_rules.h"

#include <utility>

#include "engine/core/random.h"

namespace game {

bool IsNumberInPlace(const std::vector<int>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == static_cast<int>(i)) return true;
  return false;
}

void ShuffleList(engine::Random& random, std::vector<int>& list) {
  if (list.size() < 2) return;  // one strip is always in its own slot
  const int length = static_cast<int>(list.size());
  while (IsNumberInPlace(list)) {
    const auto a = static_cast<size_t>(random.Range(0, length));
    const auto b = static_cast<size_t>(random.Range(0, length));
    std::swap(list[a], list[b]);
  }
}

std::vector<size_t> MakeRoom(std::vector<RowStrip>& strips, size_t held, float margin) {
  std::vector<size_t> moved;
  if (held >= strips.size()) return moved;
  // Maps a slot to the strip in it; the value strips.size() marks a slot without one, which
  // neighbour() turns into null.
  std::vector<size_t> inSlot(strips.size(), strips.size());
  for (size_t i = 0; i < strips.size(); ++i) {
    const int num = strips[i].num;
    if (num >= 0 && static_cast<size_t>(num) < strips.size()) inSlot[static_cast<size_t>(num)] = i;
  }
  RowStrip& dragged = strips[held];
  const auto neighbour = [&](int slot) -> RowStrip* {
    if (slot < 0 || static_cast<size_t>(slot) >= strips.size()) return nullptr;
    const size_t at = inSlot[static_cast<size_t>(slot)];
    return at < strips.size() && !strips[at].sliding ? &strips[at] : nullptr;
  };
  const auto swapWith = [&](int slot) {
    const size_t at = inSlot[static_cast<size_t>(slot)];
    strips[at].num = dragged.num;
    strips[at].sliding = true;
    inSlot[static_cast<size_t>(dragged.num)] = at;
    inSlot[static_cast<size_t>(slot)] = held;
    dragged.num = slot;
    moved.push_back(at);
  };
  // Each swap marks one more strip as sliding and neighbour() skips those, so a strip just passed
  // cannot be swapped back and the loop must end. With margin 0.3 and the held strip at 2.8, a
  // right neighbour at 3.0 gives way, since 3.0 < 3.1.
  for (;;) {
    if (RowStrip* right = neighbour(dragged.num + 1); right && right->x < dragged.x + margin) {
      swapWith(dragged.num + 1);
    } else if (RowStrip* left = neighbour(dragged.num - 1); left && left->x > dragged.x - margin) {
      swapWith(dragged.num - 1);
    } else {
      return moved;
    }
  }
}

}  // namespace game

#include "game/activities/colour_match/row_order.h"

#include <algorithm>

namespace game {

// With 3 pairs and draws 1, 1, 0 the order is 1, 2, 0. Zero or fewer pairs give an empty order.
std::vector<int> DrawRowOrder(int pairs, const DrawNumber& draw) {
  std::vector<int> left;
  for (int k = 0; k < pairs; ++k) left.push_back(k);
  std::vector<int> order;
  while (!left.empty()) {
    const int size = static_cast<int>(left.size());
    int pick = draw(0, size);
    if (pick < 0 || pick >= size) pick = 0;  // a draw out of range takes the first left
    order.push_back(left[static_cast<std::size_t>(pick)]);
    left.erase(left.begin() + pick);
  }
  return order;
}

int ColorMatchSetOfLevel(int level) {
  constexpr int SETS = 17;  // set_0 .. set_16
  return std::clamp(level, 0, SETS - 1);
}

std::string ColorMatchPicturePath(int set, const char* prefix, int pair) {
  return "ColorMatchActivity/set_" + std::to_string(set) + "/" + prefix + std::to_string(pair);
}

}  // namespace game

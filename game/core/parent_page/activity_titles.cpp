#include "game/core/parent_page/activity_titles.h"

namespace game {

std::string_view ActivityTitle(ActivityID id) {
  switch (id) {
    case ActivityID::DIFF:
      return "Spot the difference";
    case ActivityID::BLOCKS:
      return "Blocks";
    case ActivityID::SUM:
      return "Picture sums";
    case ActivityID::MATCH:
      return "Colour match";
    case ActivityID::CUBE:
      return "Cube faces";
    case ActivityID::IMAGE_MATCH:
      return "Image match";
    case ActivityID::CROSSWORD:
      return "Crossword";
    case ActivityID::SQUARE_PUZZLE:
      return "Square puzzle";
    case ActivityID::VERTICAL_PUZZLE:
      return "Strip puzzle";
    case ActivityID::FIND_ODD:
      return "Find the odd one";
    case ActivityID::SHADOW:
      return "Shadow match";
    case ActivityID::MATH_MAZE:
      return "Number maze";
    case ActivityID::MEMORY:
      return "Memory cards";
    case ActivityID::EMPTY:
      break;
  }
  return {};
}

}  // namespace game

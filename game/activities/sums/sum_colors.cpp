#include "game/activities/sums/sum_colors.h"

#include <algorithm>

#include "engine/core/random.h"

namespace game {

namespace {

std::string_view Pick(engine::Random& random, std::span<const std::string_view> names) {
  return names[static_cast<std::size_t>(random.Range(0, static_cast<int>(names.size())))];
}

}  // namespace

std::string_view SumColors::GetDifferentColor(engine::Random& random, std::string_view color,
                                              std::span<const std::string_view> arr) {
  if (std::count(arr.begin(), arr.end(), color) == static_cast<long>(arr.size())) return color;
  for (;;)
    if (const std::string_view name = Pick(random, arr); name != color) return name;
}

std::string SumPicturePath(std::string_view name) {
  return "SumPuzzle/" + std::string(name);
}

std::span<const std::string_view> SumQuarterNames(int quarter) {
  switch (quarter) {
    case TOP_LEFT:
      return SumColors::topLeft;
    case BOTTOM_LEFT:
      return SumColors::bottomLeft;
    case TOP_RIGHT:
      return SumColors::topRight;
    default:
      return SumColors::bottomRight;
  }
}

SumQuiz DealSumQuiz(engine::Random& random) {
  SumQuiz quiz;
  // The pictures, then the sides, each in the order top-left, top-right, bottom-left,
  // bottom-right.
  for (const int quarter : {TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT})
    quiz.names[static_cast<std::size_t>(quarter)] = Pick(random, SumQuarterNames(quarter));
  for (const int quarter : {TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT})
    quiz.onLeft[static_cast<std::size_t>(quarter)] = random.Range(0, 2) == 1;
  const auto left = std::count(quiz.onLeft.begin(), quiz.onLeft.end(), true);
  if (left == 4 || left == 0) quiz.onLeft[TOP_LEFT] = !quiz.onLeft[TOP_LEFT];
  return quiz;
}

}  // namespace game

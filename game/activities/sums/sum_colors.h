#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/random.h"

namespace game {

/// The quarter pictures of a sum, under "SumPuzzle/": four of each quarter, in four colours.
class SumColors {
 public:
  static constexpr std::array<std::string_view, 4> topLeft{"puzzle_9", "puzzle_10", "puzzle_11",
                                                           "puzzle_12"};
  static constexpr std::array<std::string_view, 4> topRight{"puzzle_1", "puzzle_2", "puzzle_3",
                                                            "puzzle_4"};
  static constexpr std::array<std::string_view, 4> bottomLeft{"puzzle_13", "puzzle_14", "puzzle_15",
                                                              "puzzle_16"};
  static constexpr std::array<std::string_view, 4> bottomRight{"puzzle_5", "puzzle_6", "puzzle_7",
                                                               "puzzle_8"};

  /// A name of `arr` other than `color`, drawn at random; `color` itself when `arr` holds no
  /// other name (drawing again and again would never end).
  static std::string_view GetDifferentColor(engine::Random& random, std::string_view color,
                                            std::span<const std::string_view> arr);
};

/// The quarters of a square, in the order its children hold them.
enum SumQuarter { TOP_LEFT = 0, BOTTOM_LEFT = 1, TOP_RIGHT = 2, BOTTOM_RIGHT = 3 };

/// The resource path of a quarter picture.
std::string SumPicturePath(std::string_view name);

/// The names a quarter may show, by quarter.
std::span<const std::string_view> SumQuarterNames(int quarter);

/// One sum: a picture name per quarter, and whether the quarter is drawn on the left square
/// (else on the right one). Each square shows at least one quarter.
struct SumQuiz {
  std::array<std::string_view, 4> names;
  std::array<bool, 4> onLeft;
};

/// Draws a new sum: a picture for each quarter, and each quarter's side at even odds; when all
/// four fall on one side, the top-left quarter moves to the other.
SumQuiz DealSumQuiz(engine::Random& random);

}  // namespace game

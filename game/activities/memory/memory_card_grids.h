#pragma once

#include <array>

#include "engine/core/math.h"

namespace game {

/// Where the cards of one memory layout lie, in canvas units of the 1280 x 768 reference
/// screen: two rows, centred a little below the middle so the star bar stays clear.
struct MemoryCardGrid {
  int cards;
  int columns;
  float cardSize;  // cards are square and bigger than a fingertip
  float spacing;   // between neighbouring cards
};

/// The layouts for 2, 3 and 4 pairs.
inline constexpr std::array<MemoryCardGrid, 3> MEMORY_CARD_GRIDS = {{
    {4, 2, 260, 48},
    {6, 3, 250, 44},
    {8, 4, 230, 40},
}};

inline constexpr engine::Vec2 MEMORY_BOARD_CENTRE{0, -50};

/// The centre of card `index` of the grid, filled row by row from the top left.
inline engine::Vec2 MemoryCardPosition(const MemoryCardGrid& grid, int index) {
  const int rows = (grid.cards + grid.columns - 1) / grid.columns;
  const float pitch = grid.cardSize + grid.spacing;
  const float column =
      static_cast<float>(index % grid.columns) - static_cast<float>(grid.columns - 1) / 2;
  const float row = static_cast<float>(rows - 1) / 2 - static_cast<float>(index / grid.columns);
  return MEMORY_BOARD_CENTRE + engine::Vec2{column * pitch, row * pitch};
}

}  // namespace game

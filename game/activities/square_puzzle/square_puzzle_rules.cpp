#include "game/activities/square_puzzle/square_puzzle_rules.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "engine/core/random.h"

namespace game {

namespace {

// A draw in [0, level) above this blanks a cell (level 12 only, 1 in 12).
constexpr int GUIDE_MAX_DRAW = 10;
// The coin of the second draw: blanks while this many blanks or fewer have been counted.
constexpr int COIN_BLANKS_MAX = 2;
constexpr int COIN_SIDES = 20;

}  // namespace

int SquarePuzzlePieces(int level) {
  return level < SQUARE_PUZZLE_BIG_LEVEL ? 9 : 16;
}

std::string SquareWholePath(int level) {
  return "SquarePuzzle/puzzle_" + std::to_string(level);
}

std::string SquarePiecePath(int level, int piece) {
  return SquareWholePath(level) + "_" + std::to_string(piece);
}

std::vector<int> DealSquareTray(engine::Random& random, int pieces) {
  std::vector<int> left(static_cast<size_t>(std::max(pieces, 0)));
  std::iota(left.begin(), left.end(), 0);
  std::vector<int> tray;
  tray.reserve(left.size());
  while (!left.empty()) {
    const auto drawn = static_cast<size_t>(random.Range(0, static_cast<int>(left.size())));
    tray.push_back(left[drawn]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(drawn));
  }
  return tray;
}

std::vector<bool> DrawSquareBlankCells(engine::Random& random, int level, int cells) {
  std::vector<bool> blank(static_cast<size_t>(std::max(cells, 0)), false);
  int blanks = 0;
  for (size_t cell = 0; cell < blank.size(); ++cell) {
    if (random.Range(0, level) > GUIDE_MAX_DRAW) {
      blank[cell] = true;
      ++blanks;
    }
    // Both draws are made for every cell, so a cell blanked by the first still counts twice.
    if (random.Range(0, COIN_SIDES) % 2 == 0 && blanks <= COIN_BLANKS_MAX) {
      blank[cell] = true;
      ++blanks;
    }
  }
  return blank;
}

int SquareHintSlot(const std::vector<bool>& inTray, const std::vector<bool>& tried) {
  for (size_t slot = 0; slot < inTray.size(); ++slot)
    if (inTray[slot] && (slot >= tried.size() || !tried[slot])) return static_cast<int>(slot);
  // Every piece left has been tried on a wrong cell: the child needs the hint all the more.
  for (size_t slot = 0; slot < inTray.size(); ++slot)
    if (inTray[slot]) return static_cast<int>(slot);
  return -1;
}

}  // namespace game

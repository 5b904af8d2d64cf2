#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace game {

/// The level whose board is 4 by 4; every earlier level is 3 by 3.
inline constexpr int SQUARE_PUZZLE_BIG_LEVEL = 12;

/// Pieces of a level's board: 9 below level 12, 16 from it.
int SquarePuzzlePieces(int level);

/// The resource paths of piece `piece` of the level's picture and of the whole picture, which
/// the board shows once every piece is in.
std::string SquarePiecePath(int level, int piece);
std::string SquareWholePath(int level);

/// The tray order of a level: entry s is the piece tray slot s shows. Each slot in turn takes
/// a piece drawn uniformly from those not yet dealt.
std::vector<int> DealSquareTray(engine::Random& random, int pieces);

/// Which board cells show no guide (true: blank). Cells are visited in board order: a cell is
/// blanked when a draw in [0, level) lands above 10 (only level 12 can), and then, while at most
/// two blanks have been counted, with chance 1 in 2. So levels 0 to 11 have at most three blank
/// cells.
std::vector<bool> DrawSquareBlankCells(engine::Random& random, int level, int cells);

/// The tray slot the idle hint shows: the first slot, in tray order, still in the tray and not
/// yet tried on the board, else the first still in the tray; -1 when the tray is empty.
int SquareHintSlot(const std::vector<bool>& inTray, const std::vector<bool>& tried);

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/random.h"

namespace game {

/// A blocks grid, row by row: 1 is a block, 0 an empty cell.
using BlockPattern = std::vector<int>;

/// A puzzle grid of side x side cells, each a block or empty at even odds.
BlockPattern DealBlockPuzzle(engine::Random& random, int side);

/// The one answer that fills the puzzle exactly: a block wherever the puzzle is empty.
BlockPattern CompletingAnswer(const BlockPattern& puzzle);

/// `count` wrong answers: random patterns of the same size, none of them the completing answer
/// (a wrong answer that looked right would tell a child a right eye is wrong) and no two alike.
/// A grid too small to hold that many other patterns repeats the ones it has.
std::vector<BlockPattern> DealWrongAnswers(engine::Random& random, const BlockPattern& right,
                                           int count);

}  // namespace game

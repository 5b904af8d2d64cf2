#include "game/activities/blocks/blocks_rules.h"

#include <algorithm>

#include "engine/core/random.h"

namespace game {

namespace {

BlockPattern RandomPattern(engine::Random& random, std::size_t cells) {
  BlockPattern pattern(cells);
  // A block when a number from 0 to 9 is below 5: even odds.
  for (int& cell : pattern) cell = random.Range(0, 10) < 5 ? 1 : 0;
  return pattern;
}

}  // namespace

BlockPattern DealBlockPuzzle(engine::Random& random, int side) {
  return RandomPattern(random, static_cast<std::size_t>(std::max(side, 0) * std::max(side, 0)));
}

BlockPattern CompletingAnswer(const BlockPattern& puzzle) {
  BlockPattern answer(puzzle.size());
  std::transform(puzzle.begin(), puzzle.end(), answer.begin(),
                 [](int cell) { return cell == 0 ? 1 : 0; });
  return answer;
}

std::vector<BlockPattern> DealWrongAnswers(engine::Random& random, const BlockPattern& right,
                                           int count) {
  std::vector<BlockPattern> wrong;
  // Patterns other than the right one: 2^cells - 1 of them (at least 15 on the smallest grid).
  const std::size_t others = right.size() >= 30 ? SIZE_MAX : (std::size_t{1} << right.size()) - 1;
  if (others == 0) return wrong;  // an empty grid has no other pattern
  while (static_cast<int>(wrong.size()) < count) {
    BlockPattern pattern = RandomPattern(random, right.size());
    const bool seen = std::find(wrong.begin(), wrong.end(), pattern) != wrong.end();
    if (pattern == right || (seen && wrong.size() < others)) continue;
    wrong.push_back(std::move(pattern));
  }
  return wrong;
}

}  // namespace game

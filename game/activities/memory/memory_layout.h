#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace game {

/// Pairs of cards in a memory level: 2 for levels 0 to 3, 3 for levels 4 to 11, 4 from level 12.
int MemoryPairsForLevel(int level);

/// Cards of the layout a level uses: 4, 6 or 8.
inline int MemoryCardsForLevel(int level) {
  return 2 * MemoryPairsForLevel(level);
}

/// One picture per pair, relative to the colour-match picture folder ("set_2/a_0"). Levels 0 to
/// 9 use a fixed table; later levels take the first pictures of a random set, each in its "a" or
/// "b" version at random.
std::vector<std::string> MemoryPictureNames(engine::Random& random, int level);

/// Deals `pairs` pairs onto `cardCount` cards at random places: entry i is the pair id of card
/// i (the index of its picture), or NO_PAIR for a card left over. Stops dealing when fewer than
/// two free cards remain.
std::vector<int> DealMemoryPairs(engine::Random& random, int pairs, int cardCount);

inline constexpr int NO_PAIR = -1;

}  // namespace game

#include "game/activities/memory/memory_layout.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/activities/memory/memory_picture_table.h"

namespace game {

int MemoryPairsForLevel(int level) {
  if (level < 4) return 2;
  if (level < 12) return 3;
  return 4;
}

std::vector<std::string> MemoryPictureNames(engine::Random& random, int level) {
  if (level >= 0 && level < static_cast<int>(MEMORY_FIXED_PICTURES.size())) {
    const auto table = MEMORY_FIXED_PICTURES[static_cast<std::size_t>(level)];
    return {table.begin(), table.end()};
  }
  const int pairs = MemoryPairsForLevel(level);
  // Sets are drawn from set_0 to _set(16 - pairs).
  const std::string folder = "set_" + std::to_string(random.Range(0, MEMORY_PICTURE_SETS - pairs));
  std::vector<std::string> names;
  for (int k = 0; k < pairs; ++k) {
    const bool bVersion = random.Range(0, 10) % 2 == 1;
    names.push_back(folder + (bVersion ? "/b_" : "/a_") + std::to_string(k));
  }
  return names;
}

std::vector<int> DealMemoryPairs(engine::Random& random, int pairs, int cardCount) {
  std::vector<int> pairOfCard(static_cast<std::size_t>(std::max(cardCount, 0)), NO_PAIR);
  std::vector<int> free(pairOfCard.size());
  for (std::size_t i = 0; i < free.size(); ++i) free[i] = static_cast<int>(i);

  for (int pair = 0; pair < pairs && free.size() >= 2; ++pair) {
    for (int card = 0; card < 2; ++card) {
      const auto pick = free.begin() + random.Range(0, static_cast<int>(free.size()));
      pairOfCard[static_cast<std::size_t>(*pick)] = pair;
      free.erase(pick);
    }
  }
  return pairOfCard;
}

}  // namespace game

#include "game/activities/crossword/crossword_activity_data.h"

#include <algorithm>

namespace game {
int CrosswordActivityData::GetNumWordsInLevel(int level) {
  const int capped = std::min(level, 5);
  return capped < 3 ? 2 : capped;
}

int CrosswordActivityData::GetLevelWordIndex() const {
  // 1 + n(0) + ... + n(L - 1), with the run of 5-word levels counted by one product since a
  // stored level can be huge; wrapped into the list as the cursor wraps.
  const int64_t level = std::max(currentLevel, 0);
  int64_t start = 1;
  for (int64_t l = 0; l < std::min<int64_t>(level, 5); ++l)
    start += GetNumWordsInLevel(static_cast<int>(l));
  if (level > 5) start += 5 * (level - 5);
  return static_cast<int>(start % static_cast<int64_t>(_words.size()));
}

std::vector<std::string> CrosswordActivityData::GetLevelWords() {
  const auto count = static_cast<int32_t>(_words.size());
  _currWordIndex = GetLevelWordIndex();
  std::vector<std::string> words;
  for (int i = 0; i < GetNumWordsInLevel(currentLevel); ++i) {
    words.push_back(LowerCase(_words[static_cast<size_t>(_currWordIndex)]));
    _currWordIndex = (_currWordIndex + 1) % count;
  }
  return words;
}

void CrosswordActivityData::AdvanceLevel(int stars) {
  const auto count = static_cast<int32_t>(_words.size());
  _currWordIndex = (_currWordIndex + GetNumWordsInLevel(currentLevel)) % count;
  ActivityData::AdvanceLevel(stars);
}

}  // namespace game

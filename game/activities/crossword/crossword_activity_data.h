#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/activities/crossword/word_list.h"
#include "game/core/progress/activity_data.h"

namespace game {

/// Progress of the crossword, and the words each level hides. The words of a level depend on
/// the level number alone: level 0 takes entries 1 and 2 of the list, and each level takes the
/// entries after those of the level before.
class CrosswordActivityData : public ActivityData {
 public:
  CrosswordActivityData() { numLevels = 20; }

  /// The words of the current level, lower-cased, in list order.
  std::vector<std::string> GetLevelWords();
  /// Index in the word list of the first word of the current level.
  int GetLevelWordIndex() const;
  /// Words of a level: 2 for levels 0 to 2, the level number for 3 and 4, then 5.
  static int GetNumWordsInLevel(int level);
  /// Moves the word cursor past this level's words, then the base advance.
  void AdvanceLevel(int stars) override;

  int currWordIndex() const { return _currWordIndex; }

 private:
  std::span<const std::string_view> _words = CrosswordWords();  // not stored
  int32_t _currWordIndex = 0;                                   // not stored
};

}  // namespace game

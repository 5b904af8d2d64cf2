#pragma once

#include <cstdint>

#include "game/core/progress/activity_data.h"

namespace game {

/// Progress of the number maze: besides the levels, which of the characters is on its way.
class MathMazeActivityData : public ActivityData {
 public:
  MathMazeActivityData() {
    numLevels = 50;
    currentLevel = 1;  // the maze starts counting at 1
  }

  int32_t currCharacterIndex =
      1;  ///< picture number of the current character, 1..maxCharacterIndex
  int32_t maxCharacterIndex = 13;

  /// Columns of the grid: 3 below level 3, the level number up to 5, then 6.
  int GetColsInLevel() const {
    return currentLevel < 3 ? 3 : (currentLevel < 6 ? currentLevel : 6);
  }
  /// The base advance, then the next character (13 is followed by 1).
  void AdvanceLevel(int stars) override;
  void RepairStoredValues(std::string_view record) override;

 protected:
  void WriteOwnFields(RecordWriter& writer) const override { VisitOwnFields(*this, writer); }
  void ReadOwnFields(RecordReader& reader) override { VisitOwnFields(*this, reader); }

 private:
  template <class Self, class Visitor>
  static void VisitOwnFields(Self& self, Visitor& visitor) {
    visitor.Int("currCharacterIndex", self.currCharacterIndex);
    visitor.Int("maxCharacterIndex", self.maxCharacterIndex);
  }
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "game/core/progress/activity_data.h"

namespace game {

/// Progress of the vertical strip puzzle. Its level count follows the program's picture list,
/// not the stored numLevels.
class VerticalPuzzleData : public ActivityData {
 public:
  VerticalPuzzleData();

  /// Stored with the record but never read: level pictures come from VerticalPuzzleNames().
  std::vector<std::string> puzzleNames;

  int getNumLevels() const override;
  /// The picture of the current level; past the last level, the last picture.
  std::string GetCurrentPuzzleName() const;

 protected:
  void WriteOwnFields(RecordWriter& writer) const override {
    writer.Texts("puzzleNames", puzzleNames);
  }
  void ReadOwnFields(RecordReader& reader) override { reader.Texts("puzzleNames", puzzleNames); }
};

}  // namespace game

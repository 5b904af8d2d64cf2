#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/progress/activity_data.h"

namespace game {

/// Progress of find the odd one: besides the levels, a cursor into the picture families that
/// runs on from group to group and from one run of the game to the next.
class FindTheOddData : public ActivityData {
 public:
  FindTheOddData();

  int32_t index = -1;  ///< the family shown last; -1 before the first
  std::vector<std::string> imageName;

  /// Moves the cursor to the next family (after the last comes the first) and names it.
  std::string GetCurrentImageName();
  /// Pictures per group: 4 below level 3, 6 below level 7, then 8.
  int GetCurrentImageCount() const { return currentLevel < 3 ? 4 : (currentLevel < 7 ? 6 : 8); }
  /// Groups per level: 3 below level 3, 5 below level 7, then 7.
  int GetLevelPuzzleCount() const { return currentLevel < 3 ? 3 : (currentLevel < 7 ? 5 : 7); }

  void RepairStoredValues(std::string_view record) override;

 protected:
  void WriteOwnFields(RecordWriter& writer) const override { VisitOwnFields(*this, writer); }
  void ReadOwnFields(RecordReader& reader) override { VisitOwnFields(*this, reader); }

 private:
  template <class Self, class Visitor>
  static void VisitOwnFields(Self& self, Visitor& visitor) {
    visitor.Int("index", self.index);
    visitor.Texts("imageName", self.imageName);
  }
};

}  // namespace game

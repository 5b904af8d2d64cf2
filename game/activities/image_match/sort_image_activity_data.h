#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/progress/activity_data.h"

namespace game {

/// Progress of image match: besides the levels, a cursor into the picture table that runs on
/// from level to level and from one run of the game to the next.
class SortImageActivityData : public ActivityData {
 public:
  SortImageActivityData();

  /// Different pictures of the current level L: L * L + 2 up to level 19, 30 from level 20,
  /// never more than the table holds.
  int GetImagesNumForLevel() const;
  /// The next GetImagesNumForLevel() names of the table; every call moves the cursor on,
  /// wrapping at the end, so a replay gets new pictures.
  std::vector<std::string> GetImagesNamesForLevel();

  const std::vector<std::string>& imagesNames() const { return _imagesNames; }
  int32_t imageIndex() const { return _imageIndex; }

  void RepairStoredValues(std::string_view record) override;

 protected:
  void WriteOwnFields(RecordWriter& writer) const override { VisitOwnFields(*this, writer); }
  void ReadOwnFields(RecordReader& reader) override { VisitOwnFields(*this, reader); }

 private:
  template <class Self, class Visitor>
  static void VisitOwnFields(Self& self, Visitor& visitor) {
    visitor.Texts("_imagesNames", self._imagesNames);
    visitor.Int("_imageIndex", self._imageIndex);
  }

  std::vector<std::string> _imagesNames;
  int32_t _imageIndex = 0;
};

}  // namespace game

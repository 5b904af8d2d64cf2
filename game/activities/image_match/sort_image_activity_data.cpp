/*
 * Chooses the pictures for each level by moving a stored cursor round the record's own copy of the
 * name table.
 */
#include "game/activities/image_match/sort_image_activity_data.h"

#include <algorithm>

#include "game/activities/image_match/image_names.h"
#include "game/core/progress/name_table.h"
#include "game/core/progress/record_repair.h"

namespace game {

SortImageActivityData::SortImageActivityData() : _imagesNames(CopyNames(ImageMatchNames())) {
  numLevels = 50;
}

int SortImageActivityData::GetImagesNumForLevel() const {
  const int64_t level = currentLevel;
  // Level 5 gives 27 names; level 11 asks for 123 and is cut to the 120 of the full table.
  const int64_t wanted = level <= 19 ? level * level + 2 : 30;
  return static_cast<int>(std::min<int64_t>(wanted, static_cast<int64_t>(_imagesNames.size())));
}

std::vector<std::string> SortImageActivityData::GetImagesNamesForLevel() {
  std::vector<std::string> names;
  if (_imagesNames.empty()) return names;
  const auto size = static_cast<int32_t>(_imagesNames.size());
  if (_imageIndex < 0 || _imageIndex >= size) _imageIndex = 0;
  const int count = GetImagesNumForLevel();
  names.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    names.push_back(_imagesNames[static_cast<size_t>(_imageIndex)]);
    // From 119 of 120 the cursor goes to 0. The count never exceeds the table, so no entry is
    // taken twice in one level.
    _imageIndex = (_imageIndex + 1) % size;
  }
  return names;
}

void SortImageActivityData::RepairStoredValues(std::string_view record) {
  ActivityData::RepairStoredValues(record);
  // An empty table is refilled before the clamp, whose upper bound would otherwise be -1.
  if (_imagesNames.empty()) {
    WarnReplaced(std::string(record) + "._imagesNames", "was empty");
    _imagesNames = CopyNames(ImageMatchNames());
  }
  ClampStored(_imageIndex, 0, static_cast<int32_t>(_imagesNames.size()) - 1, record, "_imageIndex");
}

}  // namespace game

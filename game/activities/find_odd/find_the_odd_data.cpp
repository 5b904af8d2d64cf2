#include "game/activities/find_odd/find_the_odd_data.h"

#include "game/activities/find_odd/odd_families.h"
#include "game/core/progress/name_table.h"
#include "game/core/progress/record_repair.h"

namespace game {

FindTheOddData::FindTheOddData() : imageName(CopyNames(FindTheOddFamilies())) {
  numLevels = static_cast<int32_t>(imageName.size());
}

std::string FindTheOddData::GetCurrentImageName() {
  if (imageName.empty()) return {};
  // The cursor wraps at the length of the list held, which a stored record may have changed.
  const auto size = static_cast<int32_t>(imageName.size());
  index = (index < -1 || index >= size - 1) ? 0 : index + 1;
  return imageName[static_cast<size_t>(index)];
}

void FindTheOddData::RepairStoredValues(std::string_view record) {
  ActivityData::RepairStoredValues(record);
  if (imageName.empty()) {
    WarnReplaced(std::string(record) + ".imageName", "was empty");
    imageName = CopyNames(FindTheOddFamilies());
  }
  ClampStored(index, -1, static_cast<int32_t>(imageName.size()) - 1, record, "index");
}

}  // namespace game

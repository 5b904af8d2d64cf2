#include "game/core/progress/activity_data.h"

#include <string>

#include "game/core/progress/record_repair.h"
#include "game/core/progress/saturating.h"

namespace game {

void ActivityData::AdvanceLevel(int stars) {
  auto& levels = levelsData.levelsData;
  if (currentLevel >= 0 && static_cast<size_t>(currentLevel) < levels.size()) {
    LevelData& done = levels[static_cast<size_t>(currentLevel)];
    // A replay that changes the result adds the whole new count, as the star total always has.
    if (done.starsCollected != stars) {
      done.starsCollected = stars;
      starCollected = SaturatingAdd(starCollected, stars);
    }
  } else {
    levels.push_back(LevelData{currentLevel, true, stars});
    starCollected = SaturatingAdd(starCollected, stars);
  }
  if (currentLevel < getNumLevels()) ++currentLevel;
}

int64_t ActivityData::GetTimeForLevel() const {
  if (currentLevel <= 0) return 10000;
  if (currentLevel <= 2) return 7000;
  return 5000;
}

void ActivityData::Write(RecordWriter& writer) const {
  VisitBaseFields(*this, writer);
  WriteOwnFields(writer);
}

void ActivityData::Read(RecordReader& reader) {
  VisitBaseFields(*this, reader);
  ReadOwnFields(reader);
}

void ActivityData::RepairStoredValues(std::string_view record) {
  ClampStored(numLevels, 0, INT32_MAX, record, "numLevels");
  ClampStored(currentLevel, 0, getNumLevels(), record, "currentLevel");
  auto& levels = levelsData.levelsData;
  // The entry's name is only made for a value that needs mending: a list can be long.
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i].starsCollected < 0 || levels[i].starsCollected > 3)
      ClampStored(levels[i].starsCollected, 0, 3, record,
                  "levelsData[" + std::to_string(i) + "].starsCollected");
}

}  // namespace game

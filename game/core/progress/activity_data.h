#pragma once

#include <cstdint>
#include <string_view>

#include "game/core/progress/level_data.h"
#include "game/core/progress/record_fields.h"

namespace game {

/// The progress of one activity: the level being played (or next), its star count and its
/// completed levels. Base of the thirteen per-activity records; their own stored fields follow
/// the four base fields in the stored text.
class ActivityData {
 public:
  ActivityData() = default;
  virtual ~ActivityData() = default;
  ActivityData(const ActivityData&) = default;
  ActivityData& operator=(const ActivityData&) = default;

  int32_t currentLevel = 0;   ///< from 0; reaches getNumLevels() once the last level is finished
  int32_t starCollected = 0;  ///< the activity's star count
  int32_t numLevels = 0;      ///< set by the subclass; stored, so an old record keeps its count
  LevelsData levelsData;

  /// Records the result of level currentLevel (a new record, or a changed star count of an old
  /// one) and moves currentLevel on, but never past getNumLevels().
  virtual void AdvanceLevel(int stars);
  /// The level count everything uses at run time.
  virtual int getNumLevels() const { return numLevels; }
  /// The star-timer budget of the level currentLevel, in milliseconds.
  int64_t GetTimeForLevel() const;

  /// Hands the stored fields, base first, to a writer or fills them from a reader.
  void Write(RecordWriter& writer) const;
  void Read(RecordReader& reader);
  /// After a load: brings values that would index past a table into range, with a warning per
  /// value. `record` names the record in the warnings.
  virtual void RepairStoredValues(std::string_view record);

 protected:
  virtual void WriteOwnFields(RecordWriter&) const {}
  virtual void ReadOwnFields(RecordReader&) {}

 private:
  template <class Self, class Visitor>
  static void VisitBaseFields(Self& self, Visitor& visitor) {
    visitor.Int("currentLevel", self.currentLevel);
    visitor.Int("starCollected", self.starCollected);
    visitor.Int("numLevels", self.numLevels);
    visitor.Levels("levelsData", self.levelsData);
  }
};

}  // namespace game

#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// One completed level of an activity.
struct LevelData {
  int32_t levelNum = 0;        ///< the level's index when the record was made (written, never read)
  bool played = true;          ///< every record that exists is a played level
  int32_t starsCollected = 0;  ///< 0..3, the latest recorded result

  bool operator==(const LevelData&) const = default;

  // Stored fields in their stored order.
  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor& visitor) {
    visitor.Int("levelNum", self.levelNum);
    visitor.Bool("played", self.played);
    visitor.Int("starsCollected", self.starsCollected);
  }
};

/// The completed levels of an activity: record i belongs to level i, without gaps.
struct LevelsData {
  std::vector<LevelData> levelsData;

  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor& visitor) {
    visitor.List("levelsData", self.levelsData);
  }
};

}  // namespace game

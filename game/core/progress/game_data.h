#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/core/progress/activity_data.h"
#include "game/core/progress/activity_id.h"

namespace game {

enum class StoredPlace;
struct ActivityDescriptor;

/// The whole progress record: every activity's progress and the flags the menus pass between
/// scenes. It holds one record per playable activity (made by the activity's descriptor, kept by
/// its id) and writes each under the activity's stored key; the stored order is the flags' and
/// records' order below.
class GameData {
 public:
  /// Fresh records of every activity playable now.
  GameData();
  GameData(const GameData& other);
  GameData& operator=(const GameData& other);
  GameData(GameData&&) noexcept = default;
  GameData& operator=(GameData&&) noexcept = default;
  ~GameData();

  ActivityID activeActivityID = ActivityID::DIFF;  ///< the chosen activity; EMPTY when none
  /// The activity just played won a level the activity menu has not celebrated yet.
  bool isActiveActivityGainedStars = false;
  bool initialized = false;      ///< true once the record has been loaded
  bool reviewRequested = false;  ///< false after every load
  /// The menu's new-activity badges still show; cleared when an activity is first chosen.
  bool showNewBadgesv2 = true;

  /// The record of the activity; an id with no record (EMPTY, or one no activity has) gives the
  /// spot-the-difference record, like DIFF itself.
  ActivityData& GetActivityData(ActivityID activityID);
  const ActivityData& GetActivityData(ActivityID activityID) const;
  /// The record of the activity as its own type, for the activity's own code and tests; a
  /// mistaken type throws std::bad_cast.
  template <class Record>
  Record& RecordOf(ActivityID activityID) {
    return dynamic_cast<Record&>(GetActivityData(activityID));
  }
  template <class Record>
  const Record& RecordOf(ActivityID activityID) const {
    return dynamic_cast<const Record&>(GetActivityData(activityID));
  }
  /// starCollected of all the records added up (held inside the int range).
  int GetTotalStars() const;
  /// Spends stars from the square-puzzle count when the total covers them; else nothing.
  void DecreaseStarCount(int count);
  void SetActiveActivityGainedStars() { isActiveActivityGainedStars = true; }
  void UnsetActiveActivityGainedStars() { isActiveActivityGainedStars = false; }
  bool IsActiveActivityGainedStars() const { return isActiveActivityGainedStars; }

  /// Every activity's record, in stored order.
  std::vector<ActivityData*> Activities();
  std::vector<const ActivityData*> Activities() const;

  /// Stored fields in stored order, for the text writer and reader: the chosen activity, the
  /// records stored before the menu's flags, the flags, the records stored after them and the
  /// badges flag. Each record goes under its activity's stored key.
  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor& visitor) {
    visitor.Id("activeActivityID", self.activeActivityID);
    for (size_t i = 0; i < self._firstAfterFlags; ++i)
      visitor.Record(self._records[i].key, *self._records[i].record);
    visitor.Bool("isActiveActivityGainedStras", self.isActiveActivityGainedStars);
    visitor.Bool("initialized", self.initialized);
    visitor.Bool("reviewRequested", self.reviewRequested);
    for (size_t i = self._firstAfterFlags; i < self._records.size(); ++i)
      visitor.Record(self._records[i].key, *self._records[i].record);
    visitor.Bool("showNewBadgesv2", self.showNewBadgesv2);
  }

 private:
  struct Stored {
    ActivityID id;
    std::string_view key;
    const ActivityDescriptor* descriptor;
    std::unique_ptr<ActivityData> record;
  };
  const Stored* Find(ActivityID activityID) const;

  std::vector<Stored> _records;  // in stored order
  size_t _firstAfterFlags = 0;   // _records from here on are stored after the menu's flags
};

}  // namespace game

#include "game/core/progress/game_data.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/core/progress/saturating.h"
#include "game/core/registry/activity_registry.h"

namespace game {

GameData::GameData() {
  for (const ActivityDescriptor& descriptor : PlayableActivities())
    _records.push_back(
        {descriptor.id, descriptor.storedKey, &descriptor, descriptor.record.make()});
  // Records before the menu's flags first, each group in id order: the order of the keys of
  // every stored text so far.
  std::ranges::stable_sort(_records, [](const Stored& a, const Stored& b) {
    const auto place = [](const Stored& s) { return s.descriptor->storedPlace; };
    return place(a) != place(b) ? place(a) < place(b) : a.id < b.id;
  });
  _firstAfterFlags = static_cast<size_t>(std::ranges::count_if(_records, [](const Stored& s) {
    return s.descriptor->storedPlace == StoredPlace::BEFORE_MENU_FLAGS;
  }));
  if (!Find(ActivityID::DIFF)) throw std::logic_error("no spot-the-difference activity is listed");
}

GameData::GameData(const GameData& other)
    : activeActivityID(other.activeActivityID),
      isActiveActivityGainedStars(other.isActiveActivityGainedStars),
      initialized(other.initialized),
      reviewRequested(other.reviewRequested),
      showNewBadgesv2(other.showNewBadgesv2),
      _firstAfterFlags(other._firstAfterFlags) {
  _records.reserve(other._records.size());
  for (const Stored& stored : other._records)
    _records.push_back(
        {stored.id, stored.key, stored.descriptor, stored.descriptor->record.copy(*stored.record)});
}

GameData& GameData::operator=(const GameData& other) {
  if (this != &other) *this = GameData(other);
  return *this;
}

GameData::~GameData() = default;

const GameData::Stored* GameData::Find(ActivityID activityID) const {
  for (const Stored& stored : _records)
    if (stored.id == activityID) return &stored;
  return nullptr;
}

std::vector<ActivityData*> GameData::Activities() {
  std::vector<ActivityData*> records;
  for (Stored& stored : _records) records.push_back(stored.record.get());
  return records;
}

std::vector<const ActivityData*> GameData::Activities() const {
  std::vector<const ActivityData*> records;
  for (const Stored& stored : _records) records.push_back(stored.record.get());
  return records;
}

ActivityData& GameData::GetActivityData(ActivityID activityID) {
  return const_cast<ActivityData&>(std::as_const(*this).GetActivityData(activityID));
}

const ActivityData& GameData::GetActivityData(ActivityID activityID) const {
  const Stored* stored = Find(activityID);
  if (!stored) stored = Find(ActivityID::DIFF);
  return *stored->record;
}

int GameData::GetTotalStars() const {
  int64_t total = 0;
  for (const Stored& stored : _records) total += stored.record->starCollected;
  return SaturatingAdd(0, total);
}

void GameData::DecreaseStarCount(int count) {
  ActivityData& squarePuzzle = GetActivityData(ActivityID::SQUARE_PUZZLE);
  if (GetTotalStars() >= count)
    squarePuzzle.starCollected = SaturatingAdd(squarePuzzle.starCollected, -int64_t{count});
}

}  // namespace game

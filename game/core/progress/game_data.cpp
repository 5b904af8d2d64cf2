/*
 * Finds the record that belongs to an ActivityID and does star arithmetic across all of them.
 * Lookup and total both go through one pointer table, rebuilt from the given GameData on each
 * call, so const and mutable callers share one order. Spending checks that total first.
 */
#include "game/core/progress/game_data.h"

#include "game/core/progress/saturating.h"

namespace game {
namespace {

// One list of the records for both constnesses, in ActivityID order.
template <class Record, class Data>
std::array<Record*, ACTIVITY_COUNT> RecordsOf(Data& d) {
  // Position is the ActivityID value: SHADOW = 10 picks shadowData, so a swapped pair would hand
  // out another activity's progress.
  return {&d.diffActivityData,       &d.blocksActivityData, &d.sumActivityData,
          &d.colorMatchActivityData, &d.cubeActivityData,   &d.sortImageActivityData,
          &d.crosswordActivityData,  &d.squarePuzzleData,   &d.verticalPuzzleData,
          &d.findTheOddData,         &d.shadowData,         &d.mathMazeActivityData,
          &d.memmoryActivityData};
}

template <class Record, class Data>
Record& RecordOf(Data& d, ActivityID activityID) {
  const auto value = static_cast<int32_t>(activityID);
  // EMPTY (-1) or 13 would index outside the array.
  if (value < 1 || value >= ACTIVITY_COUNT) return d.diffActivityData;
  return *RecordsOf<Record>(d)[static_cast<size_t>(value)];
}

}  // namespace

std::array<ActivityData*, ACTIVITY_COUNT> GameData::Activities() {
  return RecordsOf<ActivityData>(*this);
}

std::array<const ActivityData*, ACTIVITY_COUNT> GameData::Activities() const {
  return RecordsOf<const ActivityData>(*this);
}

ActivityData& GameData::GetActivityData(ActivityID activityID) {
  return RecordOf<ActivityData>(*this, activityID);
}

const ActivityData& GameData::GetActivityData(ActivityID activityID) const {
  return RecordOf<const ActivityData>(*this, activityID);
}

int GameData::GetTotalStars() const {
  // Summed in 64 bits; only the final result is narrowed.
  int64_t total = 0;
  for (const ActivityData* activity : Activities()) total += activity->starCollected;
  return SaturatingAdd(0, total);
}

void GameData::DecreaseStarCount(int count) {
  // The whole total is checked but one record pays, so its count can go negative: 5 here and 20
  // elsewhere, minus 10, leaves -5 and a total of 15.
  if (GetTotalStars() >= count)
    squarePuzzleData.starCollected = SaturatingAdd(squarePuzzleData.starCollected, -int64_t{count});
}

}  // namespace game

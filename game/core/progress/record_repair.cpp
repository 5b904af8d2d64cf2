#include "game/core/progress/record_repair.h"

#include <string>

#include "engine/core/log.h"
#include "game/core/progress/game_data.h"

namespace game {

namespace {
thread_local RepairTally* innermostTally = nullptr;
}  // namespace

RepairTally::RepairTally() : _outer(innermostTally) {
  innermostTally = this;
}

RepairTally::~RepairTally() {
  innermostTally = _outer;
}

void RepairTally::Count() {
  if (innermostTally) ++innermostTally->_count;
}

bool ClampStored(int32_t& value, int32_t low, int32_t high, std::string_view record,
                 std::string_view field) {
  // With low 0 and high -1, as for an empty table, a stored 5 is above high and becomes 0.
  const int32_t clamped = value < low ? low : (value > high ? (high < low ? low : high) : value);
  if (clamped == value) return false;
  RepairTally::Count();
  engine::Log::Warning("progress: " + std::string(record) + "." + std::string(field) + " was " +
                       std::to_string(value) + ", outside " + std::to_string(low) + ".." +
                       std::to_string(high) + "; loaded as " + std::to_string(clamped));
  value = clamped;
  return true;
}

void WarnReplaced(std::string_view field, std::string_view why) {
  RepairTally::Count();
  engine::Log::Warning("progress: " + std::string(field) + " " + std::string(why) +
                       "; keeping the program's value");
}

namespace {

// Visits the records under their stored names, so warnings name the key a developer sees.
struct RepairVisitor {
  void Record(std::string_view key, ActivityData& record) { record.RepairStoredValues(key); }
  void Id(std::string_view, ActivityID&) {}
  void Bool(std::string_view, bool&) {}
};

}  // namespace

void RepairStoredValues(GameData& data) {
  RepairVisitor visitor;
  GameData::VisitFields(data, visitor);
}

}  // namespace game

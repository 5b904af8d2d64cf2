#pragma once

#include <cstdint>
#include <string_view>

namespace game {

/// Brings a loaded value into [low, high] and logs a warning naming it when it was outside, so
/// a damaged record never indexes past a table. True when the value changed. When high < low
/// the value becomes low.
bool ClampStored(int32_t& value, int32_t low, int32_t high, std::string_view record,
                 std::string_view field);

/// Logs the warning for a loaded value that was not taken (the field keeps the program's value).
/// `field` is its full name, such as "sortImageActivityData._imagesNames".
void WarnReplaced(std::string_view field, std::string_view why);

/// Counts the mends (ClampStored changes, WarnReplaced values) made on this thread while it
/// lives, so a load can tell a record read as stored from one it had to repair.
class RepairTally {
 public:
  RepairTally();
  ~RepairTally();
  RepairTally(const RepairTally&) = delete;
  RepairTally& operator=(const RepairTally&) = delete;
  int count() const { return _count; }

  /// Adds one mend to the innermost tally, if there is one.
  static void Count();

 private:
  int _count = 0;
  RepairTally* _outer;
};

class GameData;

/// After a load: every record brings its values that would index past a table into range.
void RepairStoredValues(GameData& data);

}  // namespace game

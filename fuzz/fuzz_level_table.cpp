// Any spot-the-difference level table: reading it never crashes, and a table it accepts holds
// what the panel relies on: the levels the activity needs, plain picture names, and every
// difference inside its picture.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/activities/spot_difference/diff_activity_data.h"
#include "game/activities/spot_difference/diff_level_table.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool Plain(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  std::string error;
  const auto levels = game::ParseDiffLevels(text, error);
  if (!levels) {
    Check(!error.empty());
    return 0;
  }
  Check(levels->size() >= static_cast<size_t>(game::DIFF_NUM_LEVELS));
  for (const game::DiffLevel& level : *levels) {
    Check(Plain(level.leftPicture) && Plain(level.rightPicture));
    Check(level.size.x > 0 && level.size.y > 0);
    Check(!level.differences.empty());
    for (const auto& d : level.differences)
      Check(d.width > 0 && d.height > 0 && d.x >= 0 && d.y >= 0 && d.xMax() <= level.size.x &&
            d.yMax() <= level.size.y);
  }
  return 0;
}

#include "game/activities/spot_difference/diff_level_table.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "game/activities/spot_difference/diff_activity_data.h"

namespace game {

std::string DiffPicturePath(std::string_view name) {
  return "DifferenceActivity/" + std::string(name);
}

namespace {

using nlohmann::json;

// Picture names join a resource path, so they hold nothing that could lead out of the folder.
bool IsPlainName(const json& value) {
  if (!value.is_string()) return false;
  const std::string& name = value.get_ref<const std::string&>();
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// The count must match exactly, so a fifth number in a difference is refused as well; whole
// numbers and fractions both pass.
bool IsNumbers(const json& value, std::size_t count) {
  return value.is_array() && value.size() == count &&
         std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); });
}

std::optional<DiffLevel> ParseLevel(const json& level, std::string& error) {
  // The object test comes first because value() throws on anything else. A missing key yields a
  // null value, which IsPlainName refuses.
  if (!level.is_object() || !IsPlainName(level.value("left", json())) ||
      !IsPlainName(level.value("right", json()))) {
    error = "needs the names of its two pictures";
    return std::nullopt;
  }
  const json size = level.value("size", json());
  if (!IsNumbers(size, 2) || size[0].get<float>() <= 0 || size[1].get<float>() <= 0) {
    error = "needs the size of its pictures";
    return std::nullopt;
  }
  DiffLevel parsed{level["left"].get<std::string>(),
                   level["right"].get<std::string>(),
                   {size[0].get<float>(), size[1].get<float>()},
                   {}};
  const json differences = level.value("differences", json());
  if (!differences.is_array() || differences.empty()) {
    error = "has no differences";
    return std::nullopt;
  }
  const engine::Rect picture{0, 0, parsed.size.x, parsed.size.y};
  for (const json& d : differences) {
    if (!IsNumbers(d, 4)) {
      error = "has a difference that is not [x, y, w, h]";
      return std::nullopt;
    }
    const engine::Rect r{d[0].get<float>(), d[1].get<float>(), d[2].get<float>(),
                         d[3].get<float>()};
    // Touching the edge is allowed: on a picture 600 wide, x 560 with width 40 ends at 600 and
    // passes, while x 561 ends at 601 and fails the whole level.
    if (r.width <= 0 || r.height <= 0 || r.x < picture.x || r.y < picture.y ||
        r.xMax() > picture.xMax() || r.yMax() > picture.yMax()) {
      error = "has a difference outside its picture";
      return std::nullopt;
    }
    parsed.differences.push_back(r);
  }
  return parsed;
}

}  // namespace

std::optional<std::vector<DiffLevel>> ParseDiffLevels(std::string_view text, std::string& error) {
  // The last argument turns exceptions off: bad syntax gives a discarded value, tested next.
  const json table = json::parse(text, nullptr, false);
  if (table.is_discarded() || !table.is_object() || !table.contains("levels") ||
      !table["levels"].is_array()) {
    error = "is not a level table";
    return std::nullopt;
  }
  const json& levels = table["levels"];
  // Extra levels are accepted, but they are parsed below like the others and one bad extra still
  // fails the table.
  if (levels.size() < static_cast<std::size_t>(DIFF_NUM_LEVELS)) {
    error = "has " + std::to_string(levels.size()) + " levels, the activity needs " +
            std::to_string(DIFF_NUM_LEVELS);
    return std::nullopt;
  }
  std::vector<DiffLevel> parsed;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    std::string why;
    std::optional<DiffLevel> level = ParseLevel(levels[i], why);
    if (!level) {
      // Levels count from 0, so a fault in the fourth entry reads "level 3 has no differences".
      error = "level " + std::to_string(i) + " " + why;
      return std::nullopt;
    }
    parsed.push_back(std::move(*level));
  }
  return parsed;
}

std::vector<DiffLevel> LoadDiffLevels(const std::filesystem::path& resourceRoot) {
  const std::filesystem::path file = resourceRoot / DIFF_LEVEL_TABLE;
  std::ifstream in(file);
  // Stands for a file that does not open; a failed parse overwrites it with its own reason.
  std::string error = "cannot be read";
  if (in) {
    std::ostringstream text;
    text << in.rdbuf();
    if (auto levels = ParseDiffLevels(text.str(), error)) return std::move(*levels);
  }
  engine::Log::Warning("spot the difference: the level table " + file.string() + " " + error +
                       "; the panel stays empty");
  return {};
}

}  // namespace game

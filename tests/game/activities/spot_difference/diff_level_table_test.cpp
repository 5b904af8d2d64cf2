/*
 * Checks the level table of the spot-the-difference activity from three sides: the generated table
 * with its pictures, the parser's refusals, and the panel when the table cannot be used. The first
 * tests read the real resource folder, through the parser for hotspots and pictures, or as raw
 * JSON for the kinds of difference. The refusal test builds its tables in memory, and the panel
 * test opens the play scene on a temporary resource folder.
 */
#include "game/activities/spot_difference/diff_level_table.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/sdl_image_codec.h"
#include "engine/core/log.h"
#include "engine/io/image_codec.h"
#include "game/activities/spot_difference/diff_activity_data.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/activities/spot_difference/diff_scene_fixture.h"

using game::DiffLevel;

namespace {

const std::filesystem::path kResources = PG_RESOURCE_DIR;
constexpr float kFingerSize = 70;

// Reads and parses the real table. A refusal is recorded as a failure with the parser's reason and
// gives an empty list, so a caller that only loops over the levels checks nothing more.
std::vector<DiffLevel> GeneratedLevels() {
  std::string error;
  auto levels =
      game::ParseDiffLevels(testing_support::ReadFile(kResources / game::DIFF_LEVEL_TABLE), error);
  EXPECT_TRUE(levels) << error;
  return levels ? *levels : std::vector<DiffLevel>{};
}

}  // namespace

// The generated table: one level per level of the activity, 3 differences at first and up to 7
// at the end, never fewer than the level before; each hotspot big enough for a finger, inside
// its picture, overlapping no other.
TEST(DiffLevelTable, GeneratedLevelsHaveFingerSizedSeparateHotspotsInsideTheirPictures) {
  const std::vector<DiffLevel> levels = GeneratedLevels();
  ASSERT_EQ(levels.size(), static_cast<std::size_t>(game::DIFF_NUM_LEVELS));
  EXPECT_EQ(levels.front().differences.size(), 3u);
  EXPECT_EQ(levels.back().differences.size(), 7u);
  for (std::size_t l = 0; l < levels.size(); ++l) {
    const DiffLevel& level = levels[l];
    SCOPED_TRACE("level " + std::to_string(l));
    EXPECT_GE(level.differences.size(), 3u);
    EXPECT_LE(level.differences.size(), 7u);
    if (l > 0) EXPECT_GE(level.differences.size(), levels[l - 1].differences.size());
    EXPECT_EQ(level.leftPicture, "level_" + std::to_string(l) + "_a");
    EXPECT_EQ(level.rightPicture, "level_" + std::to_string(l) + "_b");
    for (std::size_t i = 0; i < level.differences.size(); ++i) {
      const engine::Rect& r = level.differences[i];
      EXPECT_GE(r.width, kFingerSize);
      EXPECT_GE(r.height, kFingerSize);
      // A hotspot may touch the edge: xMax is one past its last pixel column, so x 80 with width
      // 20 still fits a picture 100 wide.
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= level.size.x && r.yMax() <= level.size.y);
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(r.Overlaps(level.differences[j])) << i << " and " << j;
    }
  }
}

// The pictures and the table come from one composition: the two pictures of a level differ
// inside every hotspot and nowhere outside them.
TEST(DiffLevelTable, ThePicturesDifferExactlyInsideTheHotspots) {
  engine::SdlImageCodec codec;
  for (const DiffLevel& level : GeneratedLevels()) {
    SCOPED_TRACE(level.leftPicture);
    const auto a = engine::LoadImageFile(
        codec, kResources / "DifferenceActivity" / (level.leftPicture + ".png"));
    const auto b = engine::LoadImageFile(
        codec, kResources / "DifferenceActivity" / (level.rightPicture + ".png"));
    // These stop the test at the first bad level, because the loops below index both pixel buffers
    // with the size of the left picture.
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->width, static_cast<int>(level.size.x));
    ASSERT_EQ(a->height, static_cast<int>(level.size.y));
    ASSERT_EQ(b->width, a->width);
    ASSERT_EQ(b->height, a->height);
    std::vector<int> changedPixels(level.differences.size(), 0);
    int changedOutside = 0;
    for (int y = 0; y < a->height; ++y)
      for (int x = 0; x < a->width; ++x) {
        // Four bytes a pixel, row after row: in a picture 100 wide, x 3 and y 2 give (2 * 100 + 3)
        // * 4 = 812.
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a->width) +
                                static_cast<std::size_t>(x)) *
                               4;
        if (std::equal(a->pixels.begin() + static_cast<std::ptrdiff_t>(at),
                       a->pixels.begin() + static_cast<std::ptrdiff_t>(at + 4),
                       b->pixels.begin() + static_cast<std::ptrdiff_t>(at)))
          continue;
        bool inside = false;
        for (std::size_t i = 0; i < level.differences.size(); ++i) {
          const engine::Rect& r = level.differences[i];
          // Half-open on both axes: a hotspot at x 10 with width 20 owns columns 10 to 29, so two
          // hotspots that touch share no pixel.
          if (x >= r.x && x < r.xMax() && y >= r.y && y < r.yMax()) {
            ++changedPixels[i];
            inside = true;
          }
        }
        changedOutside += inside ? 0 : 1;
      }
    EXPECT_EQ(changedOutside, 0);
    // A real change covers a good part of its hotspot, not a few stray pixels.
    for (std::size_t i = 0; i < changedPixels.size(); ++i) {
      const engine::Rect& r = level.differences[i];
      // A tenth of the area is the floor: a 70 by 70 hotspot needs more than 490 changed pixels.
      EXPECT_GT(changedPixels[i], static_cast<int>(r.width * r.height * 0.1f)) << "hotspot " << i;
    }
  }
}

// The kinds of difference ramp up for a young child: the first levels only take an item away or
// recolour it, a moved or mirrored item waits for the later levels, and by the end every kind
// is played.
TEST(DiffLevelTable, EasyKindsOfDifferenceComeFirst) {
  // The kinds are read from the raw JSON, not from DiffLevel. A missing key makes at() throw,
  // which fails the test.
  const nlohmann::json table =
      nlohmann::json::parse(testing_support::ReadFile(kResources / game::DIFF_LEVEL_TABLE));
  const nlohmann::json& levels = table.at("levels");
  ASSERT_EQ(levels.size(), static_cast<std::size_t>(game::DIFF_NUM_LEVELS));
  std::set<std::string> seen, seenEarly;
  for (std::size_t l = 0; l < levels.size(); ++l) {
    SCOPED_TRACE("level " + std::to_string(l));
    const auto kinds = levels[l].at("kinds").get<std::vector<std::string>>();
    EXPECT_EQ(kinds.size(), levels[l].at("differences").size());
    for (const std::string& kind : kinds) {
      seen.insert(kind);
      if (l < 5) seenEarly.insert(kind);
      if (l < 12) EXPECT_TRUE(kind != "move" && kind != "mirror") << kind;
    }
  }
  // Equality works both ways: an unexpected kind fails, and so does a listed kind that no level
  // uses.
  EXPECT_EQ(seenEarly, (std::set<std::string>{"gone", "recolour"}));
  EXPECT_EQ(seen, (std::set<std::string>{"gone", "recolour", "swap", "move", "mirror"}));
}

// A table the activity cannot play is refused whole, with the reason.
TEST(DiffLevelTable, RefusesTablesItCannotPlay) {
  using nlohmann::json;
  // Builds the text of a full-length table of playable levels, with the first one replaced unless
  // the argument is null. The length matters, since a wrong count is itself a reason for refusal.
  auto table = [](json firstLevel) {
    json levels = json::array();
    for (int i = 0; i < game::DIFF_NUM_LEVELS; ++i)
      levels.push_back({{"left", "a"},
                        {"right", "b"},
                        {"size", {100, 100}},
                        {"differences", {{10, 10, 20, 20}}}});
    if (!firstLevel.is_null()) levels[0] = firstLevel;
    return json{{"levels", levels}}.dump();
  };
  const json good = {
      {"left", "a"}, {"right", "b"}, {"size", {100, 100}}, {"differences", {{10, 10, 20, 20}}}};
  // Changes one key of a good level, so that key alone can be the cause of the refusal.
  auto with = [&](const char* key, json value) {
    json level = good;
    level[key] = value;
    return table(level);
  };
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  // Each reason is a fragment looked for in the error, so a case shows that the right check fired.
  // The difference {90, 10, 20, 20} ends at x 110 in a picture 100 wide.
  const std::vector<Case> cases = {
      {"not JSON", "{levels", "is not a level table"},
      {"no levels", R"({"levels": {}})", "is not a level table"},
      {"too few levels", R"({"levels": []})", "has 0 levels, the activity needs 37"},
      {"a picture name leaving the folder", with("left", "../../etc/x"), "level 0 needs the names"},
      {"no differences", with("differences", json::array()), "level 0 has no differences"},
      {"a difference past the edge", with("differences", {{90, 10, 20, 20}}),
       "outside its picture"},
      {"an empty difference", with("differences", {{10, 10, 0, 20}}), "outside its picture"},
      {"a malformed difference", with("differences", {{10, 10, 20}}), "not [x, y, w, h]"},
      {"no size", with("size", "big"), "needs the size"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(game::ParseDiffLevels(c.text, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
  // The counter-check: the same builder without a replacement is accepted, so the refusals above
  // come from the flaws put in.
  std::string error;
  const auto parsed = game::ParseDiffLevels(table(nullptr), error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ((*parsed)[0].differences[0], (engine::Rect{10, 10, 20, 20}));
}

namespace {

// The parameter is the text of the table file; an empty one means that no file is written.
class DiffPanelWithoutTable : public diff_test::DiffSceneTest,
                              public ::testing::WithParamInterface<const char*> {};

}  // namespace

// A missing or unreadable table leaves the panel without levels and says so once; the play
// scene still runs.
TEST_P(DiffPanelWithoutTable, LeavesThePanelEmptyWithOneLogLine) {
  testing_support::TempFolder root;
  if (const std::string text = GetParam(); !text.empty()) {
    std::filesystem::create_directories(root.path() / "DifferenceActivity");
    std::ofstream(root.path() / game::DIFF_LEVEL_TABLE) << text;
  }
  // Must come before the scene opens, because opening it builds the panel. The log capture starts
  // early for the same reason: a warning given during the build has to be counted.
  UseResources(root.path());
  engine::LogCapture log;
  OpenDiffScene(0);
  // Five seconds of frames would bring out a warning that repeats.
  h.StepSeconds(5);
  EXPECT_TRUE(canvasManager().levels.empty());
  EXPECT_EQ(canvasManager().activeLevel(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "level table"), 1);
  EXPECT_TRUE(panel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(MissingOrBad, DiffPanelWithoutTable, ::testing::Values("", "not a table"));

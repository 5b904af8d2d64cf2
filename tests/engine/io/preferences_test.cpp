#include "engine/io/preferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/io/window_placement.h"
#include "tests/engine/io/temp_folder.h"

using engine::DesktopRect;
using engine::Preferences;
using engine::WindowPlacement;
using testing_support::TempFolder;

namespace {

// Replaces the whole file. The stream is a temporary, closed at the end of the statement, so the
// text is on disk before a test opens it.
void Write(const TempFolder& folder, const std::string& text) {
  std::ofstream(folder.path() / Preferences::kFileName, std::ios::binary) << text;
}

}  // namespace

TEST(PreferencesTest, ValuesSurviveARestartAndUnknownKeysAreKept) {
  TempFolder folder;
  Write(folder, R"({"fromANewerVersion": [1, 2], "musicOn": true})");
  {
    Preferences p(folder.path());
    p.SetBool("musicOn", false);
    p.SetInt("windowX", -40);
    ASSERT_TRUE(p.Save());
  }
  Preferences again(folder.path());
  EXPECT_EQ(again.GetBool("musicOn"), false);
  EXPECT_EQ(again.GetInt("windowX"), -40);
  // The raw file is searched, which shows that the key was written back and not merely held in
  // memory.
  EXPECT_NE(testing_support::ReadFile(again.filePath()).find("fromANewerVersion"),
            std::string::npos);
}

TEST(PreferencesTest, DamagedContentsReadAsDefaultsAndAreReplacedByTheNextSave) {
  const struct {
    const char* what;
    const char* text;
  } damaged[] = {
      {"cut off", R"({"musicOn": fal)"},
      {"not an object", R"([true, 1280])"},
      {"empty", ""},
      {"binary", "\x01\xff\xfe"},
  };
  for (const auto& d : damaged) {
    TempFolder folder;
    Write(folder, d.text);
    Preferences p(folder.path());
    EXPECT_EQ(p.GetBool("musicOn"), std::nullopt) << d.what;
    p.SetBool("musicOn", false);
    ASSERT_TRUE(p.Save()) << d.what;
    // A new instance has to read from disk, so this proves the damaged text was really replaced.
    EXPECT_EQ(Preferences(folder.path()).GetBool("musicOn"), false) << d.what;
  }
}

TEST(PreferencesTest, ValuesOfTheWrongTypeOrRangeReadAsAbsent) {
  TempFolder folder;
  // "a" is a text, "b" has a fraction, "c" and "d" lie outside the range of a 32-bit int; "f" and
  // "g" show that ordinary and negative whole numbers still pass.
  Write(folder, R"({"a": "1280", "b": 12.5, "c": 99999999999, "d": -99999999999, "e": 1,
                    "f": 768, "g": -3})");
  Preferences p(folder.path());
  for (const char* key : {"a", "b", "c", "d"}) EXPECT_EQ(p.GetInt(key), std::nullopt) << key;
  EXPECT_EQ(p.GetBool("e"), std::nullopt) << "1 is no bool";
  EXPECT_EQ(p.GetInt("f"), 768);
  EXPECT_EQ(p.GetInt("g"), -3);
}

TEST(PreferencesTest, AnUnchangedValueWritesNothing) {
  TempFolder folder;
  Preferences p(folder.path());
  EXPECT_TRUE(p.Save());
  EXPECT_FALSE(std::filesystem::exists(p.filePath()));
  p.SetBool("musicOn", true);
  ASSERT_TRUE(p.Save());
  // With the file gone, a needless write would show itself by bringing the file back.
  std::filesystem::remove(p.filePath());
  p.SetBool("musicOn", true);
  EXPECT_TRUE(p.Save());
  EXPECT_FALSE(std::filesystem::exists(p.filePath()));
}

TEST(WindowPlacementTest, ThePlacementNeedsAllItsValues) {
  TempFolder folder;
  Preferences p(folder.path());
  EXPECT_EQ(engine::ReadWindowPlacement(p), std::nullopt);
  const WindowPlacement placed{{-20, 40, 1000, 600}, true};
  engine::WriteWindowPlacement(p, placed);
  EXPECT_EQ(engine::ReadWindowPlacement(p), placed);
  p.SetBool("windowFullscreen", false);
  // The width is a text and the full screen flag is missing; the other three numbers must not be
  // used by themselves.
  Write(folder, R"({"windowX": 1, "windowY": 2, "windowWidth": "wide", "windowHeight": 600})");
  EXPECT_EQ(engine::ReadWindowPlacement(Preferences(folder.path())), std::nullopt);
}

// The size is an exact multiple of 5 by 3, centred in the usable area. For 1920 x 1080 the height
// gives 1080 / 3 * 5 = 1800, leaving (1920 - 1800) / 2 = 60 at the left. For 1024 x 768 the width
// rounds down to 1020, the height is 612 and the top (768 - 612) / 2 = 78. An odd rest rounds
// down: 1366 - 1235 = 131 gives 65.
TEST(WindowPlacementTest, TheLargestFiveByThreeWindowFitsTheUsableArea) {
  const struct {
    DesktopRect usable;
    DesktopRect window;
  } cases[] = {
      {{0, 0, 1920, 1080}, {60, 0, 1800, 1080}},        // wide: the height decides
      {{0, 0, 1024, 768}, {2, 78, 1020, 612}},          // 4:3: the width decides
      {{0, 27, 1366, 741}, {65, 27, 1235, 741}},        // under a panel
      {{1920, 0, 1080, 1920}, {1920, 636, 1080, 648}},  // a portrait display to the right
  };
  for (const auto& c : cases) EXPECT_EQ(engine::LargestFittingWindow(c.usable), c.window);
}

TEST(WindowPlacementTest, AnAskedSizeOpensAsAskedOrShrunkToFitKeepingItsShape) {
  const DesktopRect usable{0, 40, 1920, 1400};
  const struct {
    int width, height;
    DesktopRect expected;
  } cases[] = {
      {1024, 768, {448, 356, 1024, 768}},  // fits: as asked, centred
      {720, 1280, {600, 100, 720, 1280}},  // portrait fits too
      {1920, 1400, {0, 40, 1920, 1400}},   // exactly the display
      {1080, 1920, {566, 40, 787, 1400}},  // too tall: shrunk by height, still 9:16
      {3840, 1080, {0, 470, 1920, 540}},   // too wide: shrunk by width, still 32:9
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::AskedWindowThatFits(c.width, c.height, usable), c.expected)
        << c.width << "x" << c.height;
}

TEST(WindowPlacementTest, ARememberedWindowIsUsedOnlyWhereItStillFits) {
  const std::vector<DesktopRect> displays{{0, 0, 1280, 800}, {1280, 0, 1920, 1080}};
  const DesktopRect fresh = engine::LargestFittingWindow(displays[0]);
  const struct {
    const char* what;
    WindowPlacement remembered;
    DesktopRect expected;
  } cases[] = {
      {"as it was", {{100, 50, 1000, 600}, false}, {100, 50, 1000, 600}},
      {"on the second display", {{1500, 100, 1500, 900}, false}, {1500, 100, 1500, 900}},
      {"too big: shrunk and moved onto its display",
       {{200, 100, 2000, 1000}, false},
       {0, 0, 1280, 800}},
      {"its display is gone", {{4000, 100, 1000, 600}, false}, fresh},
      {"title bar above every display", {{100, -300, 1000, 600}, false}, fresh},
      {"too small for a child's finger", {{100, 100, 200, 100}, false}, fresh},
      {"negative size", {{100, 100, -1000, -600}, false}, fresh},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::ChooseWindowPlacement(c.remembered, displays).windowed, c.expected) << c.what;
  EXPECT_TRUE(
      engine::ChooseWindowPlacement(WindowPlacement{{-9000, 0, 10, 10}, true}, displays).fullscreen)
      << "full screen stays full screen even when the windowed place is lost";
  EXPECT_EQ(engine::ChooseWindowPlacement(std::nullopt, displays).windowed, fresh);
}

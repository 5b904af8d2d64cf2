// The real program driven from outside: a script plays spot the difference level 1 from the
// title page, finding the differences from the level table and a dump of the screen, and the
// stored record is read back from the data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/engine/io/temp_folder.h"
#include "tests/support/run_game.h"

namespace {

using nlohmann::json;

// Runs the game headless on the data folder with the script, through the tests' one way of
// starting the real program (which leaves leak checks to the in-process tests).
testing_support::GameRunResult RunScript(const std::filesystem::path& folder,
                                         const std::string& script) {
  const auto scriptFile = folder / "run.script";
  std::ofstream(scriptFile) << script;
  return testing_support::RunGame("--headless --mute --no-ads --data-dir " +
                                  testing_support::Quoted((folder / "data").string()) +
                                  " --script " + testing_support::Quoted(scriptFile.string()));
}

json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

const json* Shown(const json& dump, const std::string& pathEnd) {
  for (const json& o : dump["objects"]) {
    const std::string path = o["path"];
    if (path.ends_with(pathEnd)) return &o;
  }
  return nullptr;
}

// From the title page to level 1 of spot the difference.
const char* TO_FIRST_LEVEL =
    "expect-scene FirstPageScene\n"
    "tap-object PlayButton\n"
    "wait 3\n"
    "expect-scene ActivityMenuScene\n"
    "tap-object Tile_DIFF\n"
    "wait 1\n"
    "tap-object Level0\n"
    "wait 1\n"
    "expect-scene PlayScene\n";

TEST(ScriptedProgram, WinsSpotTheDifferenceLevelOneAndTheRecordKeepsIt) {
  testing_support::TempFolder folder;
  const auto levelDump = folder.path() / "level.json";
  testing_support::GameRunResult look =
      RunScript(folder.path(), std::string(TO_FIRST_LEVEL) + "dump-scene " + levelDump.string());
  ASSERT_EQ(look.status, 0) << look.output;

  // Where the differences are: the level table measures them in picture pixels from the
  // picture's top-left corner; the dump says where the left picture is on the screen.
  const json table = ReadJson(std::filesystem::path(PG_RESOURCE_DIR) / "DifferenceActivity" /
                              "levels.json")["levels"][0];
  const json level = ReadJson(levelDump);
  const json* picture = Shown(level, "DiffPanel/Level0/LeftPicture");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ((*picture)["sprite"], "DifferenceActivity/" + table["left"].get<std::string>());
  const json& rect = (*picture)["rect"];
  const double scale = rect[2].get<double>() / table["size"][0].get<double>();
  std::string taps;
  for (const json& d : table["differences"]) {
    const double x = rect[0].get<double>() + (d[0].get<double>() + d[2].get<double>() / 2) * scale;
    const double y = rect[1].get<double>() + (d[1].get<double>() + d[3].get<double>() / 2) * scale;
    taps += "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
  }
  ASSERT_FALSE(taps.empty());

  const auto winDump = folder.path() / "win.json";
  testing_support::GameRunResult play =
      RunScript(folder.path(), std::string(TO_FIRST_LEVEL) + taps +
                                   "wait 5\n"
                                   "dump-scene " +
                                   winDump.string() +
                                   "\n"
                                   "tap-object WinDialog/Frame/MenuButton\n"
                                   "wait 2\n"
                                   "expect-scene ActivityMenuScene\n"
                                   "quit\n"
                                   "tap-object Nothing\n");
  ASSERT_EQ(play.status, 0) << play.output;
  const json win = ReadJson(winDump);
  EXPECT_EQ(win["scene"], "PlayScene");
  const json* next = Shown(win, "WinDialog/Frame/NextButton");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ((*next)["interactable"], true);

  // The stored record: level 1 completed with its stars, the next level current.
  const json settings = ReadJson(folder.path() / "data" / "settings.json");
  const json record = json::parse(settings["jsonDatav15"].get<std::string>());
  const json& diff = record["diffActivityData"];
  EXPECT_EQ(diff["currentLevel"], 1);
  ASSERT_EQ(diff["levelsData"]["levelsData"].size(), 1u);
  EXPECT_GT(diff["starCollected"].get<int>(), 0);
}

TEST(ScriptedProgram, AScriptThatFailsSaysWhereAndExitsWithThree) {
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"wait 0.1\nwait soon\n", "run.script:2: \"soon\" is not a number of seconds"},
      {"wait 0.1\n\ntap-object NoSuchButton\n", "run.script:3: no object \"NoSuchButton\""},
      {"expect-scene PlayScene\n", "run.script:1: expected the scene \"PlayScene\""},
  };
  for (const auto& c : cases) {
    testing_support::TempFolder folder;
    const testing_support::GameRunResult run = RunScript(folder.path(), c.script);
    EXPECT_EQ(run.status, 3) << c.script;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

}  // namespace

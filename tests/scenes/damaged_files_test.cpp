// The real program on damaged or missing files: it starts and shows its title page, writes one
// log line for each thing it found, and destroys nothing that was stored.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/settings_store.h"
#include "game/core/progress/game_data.h"
#include "game/core/progress/game_data_json.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/damaged_data.h"
#include "tests/support/run_game.h"

using testing_support::DataDamage;
using testing_support::Quoted;
using testing_support::ReadFile;
using testing_support::RunGame;
using testing_support::TempFolder;

namespace {

namespace fs = std::filesystem;

// The lines the developer log wrote.
std::vector<std::string> LogLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  // rfind with position 0 can match at the start of the line alone, so a line that merely mentions
  // a warning further on is left out.
  for (std::string line; std::getline(in, line);)
    if (line.rfind("warning:", 0) == 0 || line.rfind("error:", 0) == 0) lines.push_back(line);
  return lines;
}

std::vector<std::string> Named(const fs::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  std::error_code error;
  // The error_code form gives an empty range when the folder is missing or is a file, so the
  // result is an empty list and not an exception.
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.path().filename().string().rfind(prefix, 0) == 0)
      names.push_back(entry.path().filename().string());
  return names;
}

void KeptAsideAsIs(const fs::path& data) {
  // The name alone is checked, not the content: reading a link to /dev/zero would never end, and
  // opening a fifo waits for a writer.
  EXPECT_EQ(Named(data, "settings.json.unreadable-").size(), 1u);
}

// What must still be in the data folder afterwards, by damage.
const std::map<std::string, void (*)(const fs::path&)> kKept = {
    {"data_folder_is_a_file",
     [](const fs::path& data) { EXPECT_EQ(ReadFile(data), "someone's file"); }},
    {"settings_file_is_a_folder",
     [](const fs::path& data) {
       const auto aside = Named(data, "settings.json.unreadable-");
       ASSERT_EQ(aside.size(), 1u);
       EXPECT_TRUE(fs::is_directory(data / aside[0] / "inside"));
     }},
    {"settings_file_links_to_dev_zero", KeptAsideAsIs},
    {"settings_file_is_a_fifo", KeptAsideAsIs},
    {"settings_file_with_invalid_utf8", KeptAsideAsIs},
    {"settings_file_of_50_mb",
     [](const fs::path& data) {
       const auto aside = Named(data, "settings.json.unreadable-");
       ASSERT_EQ(aside.size(), 1u);
       EXPECT_EQ(fs::file_size(data / aside[0]), 50u << 20);
     }},
    {"record_with_100000_levels",
     [](const fs::path& data) {
       game::GameData loaded;
       ASSERT_TRUE(
           game::ReadGameDataJson(engine::SettingsStore(data).GetString("jsonDatav15"), loaded));
       EXPECT_EQ(loaded.GetActivityData(game::ActivityID::BLOCKS).levelsData.levelsData.size(),
                 100000u);
     }},
};

class DamagedFiles : public ::testing::TestWithParam<DataDamage> {};

}  // namespace

TEST_P(DamagedFiles, TheGameStartsSaysWhatItFoundOnceAndKeepsWhatWasStored) {
  const DataDamage& damage = GetParam();
  TempFolder scratch;
  const fs::path data = scratch.path() / "data";
  fs::create_directories(data);
  // The damage gets the scratch folder as well as the data folder, since it may replace the data
  // folder itself. What it returns is added to the command line.
  const std::string extra = damage.make(data, scratch.path());

  // The path is quoted because the arguments are handed over as one string.
  const auto run =
      RunGame("--headless --mute --frames 30 --data-dir " + Quoted(data.string()) + " " + extra);
  ASSERT_EQ(run.status, 0) << run.output;
  const auto lines = LogLines(run.output);
  // Equal counts rule out extra lines; the loop below then checks that each expected fragment
  // occurs in exactly one line.
  ASSERT_EQ(lines.size(), damage.logged.size()) << run.output;
  for (const std::string& fragment : damage.logged) {
    int found = 0;
    for (const std::string& line : lines) found += line.find(fragment) != std::string::npos;
    EXPECT_EQ(found, 1) << fragment << "\n" << run.output;
  }
  // A damage without an entry in kKept is checked by its exit status and log lines alone.
  if (const auto kept = kKept.find(damage.name); kept != kKept.end()) kept->second(data);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFiles, ::testing::ValuesIn(testing_support::DataDamages()),
                         [](const ::testing::TestParamInfo<DataDamage>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // made of letters, digits and underscores, which is what gtest accepts.
                           return std::string(info.param.name);
                         });

#pragma once

// Damaged and missing files a real data folder (or resources folder) can hold, shared by the
// test that starts the program on each and the benchmark that times those starts.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/settings_store.h"
#include "game/core/progress/game_data.h"
#include "game/core/progress/game_data_json.h"

namespace testing_support {

struct DataDamage {
  const char* name;  ///< a short name, letters and underscores
  /// Damages `data` (a fresh, empty data folder) or makes damaged resources under `scratch`;
  /// answers extra program arguments.
  std::string (*make)(const std::filesystem::path& data, const std::filesystem::path& scratch);
  /// The log lines the damage is worth: one fragment of each, in any order.
  std::vector<std::string> logged;
};

namespace damaged_data {

namespace fs = std::filesystem;

inline void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string Quote(const std::string& argument) {
  std::string quoted = "'";
  for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

/// A record whose blocks activity holds 100,000 completed levels.
inline std::string RecordWithManyLevels() {
  game::GameData data;
  data.GetActivityData(game::ActivityID::BLOCKS).levelsData.levelsData.assign(100000, {0, true, 2});
  std::string buffer;
  return std::string(game::WriteGameDataJson(data, buffer));
}

}  // namespace damaged_data

inline const std::vector<DataDamage>& DataDamages() {
  namespace fs = std::filesystem;
  using damaged_data::Quote;
  using damaged_data::Write;
  static const std::vector<DataDamage> damages = {
      {"nothing", [](const fs::path&, const fs::path&) { return std::string(); }, {}},
      {"data_folder_is_a_file",
       [](const fs::path& data, const fs::path&) {
         fs::remove_all(data);
         Write(data, "someone's file");
         return std::string();
       },
       {"Not a directory"}},
      {"settings_file_is_a_folder",
       [](const fs::path& data, const fs::path&) {
         fs::create_directories(data / "settings.json" / "inside");
         return std::string();
       },
       {"it is a folder"}},
      {"settings_file_links_to_dev_zero",
       [](const fs::path& data, const fs::path&) {
         fs::create_symlink("/dev/zero", data / "settings.json");
         return std::string();
       },
       {"not a regular file"}},
      {"settings_file_is_a_fifo",
       [](const fs::path& data, const fs::path&) {
         ::mkfifo((data / "settings.json").c_str(), 0600);
         return std::string();
       },
       {"not a regular file"}},
      {"settings_file_of_50_mb",
       [](const fs::path& data, const fs::path&) {
         Write(data / "settings.json", "{\"jsonDatav15\":\"");
         fs::resize_file(data / "settings.json", 50u << 20);
         return std::string();
       },
       {"larger than"}},
      {"settings_file_with_invalid_utf8",
       [](const fs::path& data, const fs::path&) {
         Write(data / "settings.json", "{\"jsonDatav15\":\"\xC3\x28\"}");
         return std::string();
       },
       {"not a JSON object"}},
      {"record_with_100000_levels",
       [](const fs::path& data, const fs::path&) {
         engine::SettingsStore(data).SetString("jsonDatav15", damaged_data::RecordWithManyLevels());
         return std::string();
       },
       {}},
      {"damaged_picture_and_sound",
       [](const fs::path&, const fs::path& scratch) {
         // The real resources, but for a picture and the music of the title page.
         const fs::path resources = scratch / "resources";
         fs::copy(PG_RESOURCE_DIR, resources, fs::copy_options::recursive);
         Write(resources / "UI" / "title.png", "not a picture");
         Write(resources / "Music" / "garden_loop.wav", "not a sound");
         return "--resources " + Quote(resources.string());
       },
       {"UI/title", "garden_loop"}},
  };
  return damages;
}

}  // namespace testing_support

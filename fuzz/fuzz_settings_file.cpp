// Any settings file: opening it never crashes or destroys it, the texts it holds are what the
// store answers, and they survive the next write.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/io/settings_store.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

std::filesystem::path Folder() {
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? "/dev/shm"
                                         : std::filesystem::temp_directory_path();
  return base / ("pg-fuzz-settings-" + std::to_string(::getpid()));
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static const std::filesystem::path folder = [] {
    engine::Log::SetEchoToStderr(false);
    return Folder();
  }();
  const std::string contents(reinterpret_cast<const char*>(bytes), size);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "settings.json", std::ios::binary) << contents;

  const nlohmann::json expected = nlohmann::json::parse(contents, nullptr, false);
  {
    engine::SettingsStore store(folder);
    if (expected.is_object()) {
      for (const auto& [key, value] : expected.items())
        if (value.is_string()) Check(store.GetString(key) == value.get<std::string>());
    }
    store.SetString("fuzz.marker", "1");
    Check(store.Flush());
  }
  // Nothing the file held is gone: its texts are in the new file, and a file that was not
  // purely texts is kept aside byte for byte.
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().rfind("settings.json.unreadable-", 0) == 0)
      keptAside = ReadFile(entry.path()) == contents;
  engine::SettingsStore reopened(folder);
  Check(reopened.GetString("fuzz.marker") == "1");
  if (expected.is_object()) {
    bool allTexts = true;
    for (const auto& [key, value] : expected.items()) {
      if (!value.is_string()) {
        allTexts = false;
        continue;
      }
      if (key != "fuzz.marker") Check(reopened.GetString(key) == value.get<std::string>());
    }
    Check(allTexts || keptAside);
  } else {
    Check(keptAside);
  }
  return 0;
}

#include "engine/io/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kFolderName = "puzzle-garden";

// An environment value that names an absolute folder, or nothing.
std::filesystem::path AbsoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path{};
}

}  // namespace

std::filesystem::path DataFolder::Resolve(std::string_view overridePath) {
  if (!overridePath.empty()) return std::filesystem::path(overridePath);
  if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / kFolderName;
  if (auto home = AbsoluteFromEnv("HOME"); !home.empty())
    return home / ".local" / "share" / kFolderName;
  // No home at all (a bare service account): keep the files beside the working folder rather
  // than nowhere.
  Log::Warning("data folder: neither XDG_DATA_HOME nor HOME is set; using ./puzzle-garden");
  return std::filesystem::path(kFolderName);
}

bool DataFolder::Ensure(const std::filesystem::path& folder, std::string* error) {
  std::error_code failed;
  if (std::filesystem::is_directory(folder, failed)) return true;
  std::filesystem::create_directories(folder, failed);
  if (failed || !std::filesystem::is_directory(folder)) {
    std::string message = "data folder: cannot create " + folder.string() + ": " +
                          (failed ? failed.message() : std::string("not a folder"));
    if (error)
      *error = std::move(message);
    else
      Log::Error(message);
    return false;
  }
  return true;
}

}  // namespace engine

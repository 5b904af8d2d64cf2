#include "engine/io/resource_folder.h"

#include <system_error>

namespace engine {

std::vector<std::filesystem::path> ResourceFolderPlaces(
    const std::filesystem::path& programFolder) {
  std::vector<std::filesystem::path> places;
  for (const char* relative : {kInstalledResourceFolder, kBuildTreeResourceFolder})
    places.push_back((programFolder / relative).lexically_normal());
  return places;
}

std::optional<std::filesystem::path> FindResourceFolder(const std::filesystem::path& asked,
                                                        const std::filesystem::path& programFolder,
                                                        std::string& error) {
  std::error_code ignored;
  if (!asked.empty()) {
    if (std::filesystem::is_directory(asked, ignored)) return asked;
    error = "the resources folder " + asked.string() + " (from --resources) is not a folder";
    return std::nullopt;
  }
  const std::vector<std::filesystem::path> places = ResourceFolderPlaces(programFolder);
  for (const std::filesystem::path& place : places)
    if (std::filesystem::is_directory(place, ignored)) return place;
  error = "cannot find the pictures and sounds: no folder at";
  for (std::size_t i = 0; i < places.size(); ++i)
    error += (i == 0 ? " " : " nor at ") + places[i].string();
  error += " (--resources DIR reads them from DIR)";
  return std::nullopt;
}

}  // namespace engine

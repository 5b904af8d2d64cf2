#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The folder of pictures and sounds installed with the program, relative to the program's own
/// folder, so an installed tree works wherever it is moved: <prefix>/bin/puzzle-garden reads
/// <prefix>/share/puzzle-garden.
inline constexpr const char* kInstalledResourceFolder = "../share/puzzle-garden";
/// A development run from the build tree: <build>/app/puzzle-garden reads <build>/resources.
inline constexpr const char* kBuildTreeResourceFolder = "../resources";

/// Where a program in `programFolder` looks for its pictures and sounds, in order: where it is
/// installed, then (for development) where the build tree makes them.
std::vector<std::filesystem::path> ResourceFolderPlaces(const std::filesystem::path& programFolder);

/// The folder this run reads pictures and sounds from: `asked` (--resources) when it is not
/// empty, else the first of the places beside the program that is a folder. Nothing when that
/// folder is not there; `error` then says so and names every place looked at.
std::optional<std::filesystem::path> FindResourceFolder(const std::filesystem::path& asked,
                                                        const std::filesystem::path& programFolder,
                                                        std::string& error);

}  // namespace engine

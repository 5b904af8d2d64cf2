#pragma once

#include <filesystem>

namespace engine {

/// The folder the running program's file is in (SDL_GetBasePath: links resolved, so a link in
/// a PATH folder still finds the files installed beside the real program). Empty when unknown.
std::filesystem::path ProgramFolder();

/// The pictures and sounds beside the running program (engine/io/resource_folder.h), or, when
/// none are there, the first place looked at (every picture is then reported missing).
std::filesystem::path DefaultResourceFolder();

}  // namespace engine

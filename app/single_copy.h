#pragma once

#include <memory>

#include "app/options.h"
#include "engine/io/data_folder_lock.h"

namespace app {

/// The exit status of a copy that found the game already open on its data folder.
inline constexpr int kAlreadyOpenExit = 4;

/// Claims the data folder for this run. When another copy holds it, says so in the log and, in
/// a window run, on screen, and answers nothing: the caller exits. A folder that cannot be
/// locked at all does not stop the game (it plays on; its settings store says what it cannot
/// save).
std::unique_ptr<engine::DataFolderLock> ClaimDataFolder(const Options& options);

}  // namespace app

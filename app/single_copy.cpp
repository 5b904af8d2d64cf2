/*
 * Resolves and creates the data folder, then tries to lock it and decides from the lock's state
 * whether this copy may run. A null result means only that another copy holds the folder.
 */
#include "app/single_copy.h"

#include "engine/backend/notice.h"
#include "engine/core/log.h"
#include "engine/io/data_folder.h"

namespace app {

std::unique_ptr<engine::DataFolderLock> ClaimDataFolder(const Options& options) {
  const std::filesystem::path folder = engine::DataFolder::Resolve(options.dataDir);
  // A folder that cannot be made holds nothing to guard; the settings store says that it
  // cannot save.
  std::string problem;
  engine::DataFolder::Ensure(folder, &problem);
  auto lock = std::make_unique<engine::DataFolderLock>(folder);
  switch (lock->state()) {
    case engine::DataFolderLock::State::Held:
      return lock;
    case engine::DataFolderLock::State::Unavailable:
      // Warns only when the folder itself was made, since a failed Ensure already explains the
      // missing lock.
      if (problem.empty())
        engine::Log::Warning("data folder: " + lock->problem() +
                             "; a second copy of the game would not be noticed");
      // The lock is returned though not held, so the caller does not take this for a second copy.
      return lock;
    case engine::DataFolderLock::State::HeldElsewhere:
      break;
  }
  engine::Log::Error("Puzzle Garden is already open on " + folder.string() +
                     "; this copy exits so the two cannot overwrite each other's progress");
  if (!options.headless)
    engine::ShowNotice("Puzzle Garden", "Puzzle Garden is already open.\n\nLook for its window.");
  return nullptr;
}

}  // namespace app

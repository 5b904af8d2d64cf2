#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Holds the data folder for one running copy of the game, so that a second copy on the same
/// folder (a parent who double-clicks the icon twice) cannot write its own record over the
/// first one's. An advisory lock on a file in the folder; the kernel lets go of it when the
/// holder ends, however it ends, so a crash never leaves the folder locked.
class DataFolderLock {
 public:
  static constexpr std::string_view kFileName = "puzzle-garden.lock";
  enum class State {
    Held,           ///< this copy holds the folder
    HeldElsewhere,  ///< another copy of the game holds it
    Unavailable,    ///< no lock could be made (no folder, a read-only one): nothing to guard
  };

  /// Tries once, without waiting.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return _state; }
  /// Why the lock is Unavailable.
  const std::string& problem() const { return _problem; }

 private:
  int _fd = -1;
  State _state = State::Unavailable;
  std::string _problem;
};

}  // namespace engine

#include "engine/io/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (_fd < 0) {
    _problem = "cannot open " + file.string() + ": " + std::strerror(errno);
    return;
  }
  // flock belongs to the open file, not the process: a second open in this process is refused
  // just like another process.
  while (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) {
      _state = State::HeldElsewhere;
    } else {
      _problem = "cannot lock " + file.string() + ": " + std::strerror(errno);
    }
    ::close(_fd);
    _fd = -1;
    return;
  }
  _state = State::Held;
  // The holder's process number, for a developer looking at the folder.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(_fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::write(_fd, pid.data(), pid.size());
  }
}

DataFolderLock::~DataFolderLock() {
  if (_fd >= 0) ::close(_fd);  // closing lets go of the lock
}

}  // namespace engine

#include "engine/io/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

bool Fail(const std::filesystem::path& file, std::string_view step, int error) {
  Log::Error("cannot write " + file.string() + " (" + std::string(step) +
             "): " + std::strerror(error));
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {  // no progress and no error: treat as a full disk rather than spin
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Makes the rename itself lasting. A failure here leaves a complete file in place, so it is only
// worth a warning.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (::fsync(fd) != 0 && errno != EINVAL)
    Log::Warning("cannot flush folder " + folder.string() + ": " + std::strerror(errno));
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::string temporary = file.string() + ".tmp-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Fail(file, "create temporary file", errno);

  const char* step = nullptr;
  int cause = 0;
  if (!WriteAll(fd, bytes)) {
    step = "write";
    cause = errno;
  } else if (::fsync(fd) != 0) {
    step = "flush";
    cause = errno;
  }
  if (::close(fd) != 0 && !step) {
    step = "close";
    cause = errno;
  }
  if (step) {
    ::unlink(temporary.c_str());
    return Fail(file, step, cause);
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    cause = errno;
    ::unlink(temporary.c_str());
    return Fail(file, "rename", cause);
  }
  SyncFolder(file.parent_path());
  return true;
}

}  // namespace engine

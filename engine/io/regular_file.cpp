#include "engine/io/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

FileRead Unreadable(std::string reason) {
  FileRead read;
  read.outcome = FileRead::Outcome::Unreadable;
  read.reason = std::move(reason);
  return read;
}

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

FileRead TooLarge(std::size_t maxBytes) {
  return Unreadable("it is larger than " + std::to_string(maxBytes) + " bytes");
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
  Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (in.fd < 0) {
    // A path through something that is no folder holds no file either.
    if (errno == ENOTDIR) return {};
    if (errno == ENOENT) {
      // A dangling link is still something stored under that name: not the same as no file.
      struct stat link {};
      if (::lstat(file.c_str(), &link) != 0) return {};
      return Unreadable("it is a link to nothing");
    }
    return Unreadable(std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(in.fd, &info) != 0) return Unreadable(std::strerror(errno));
  if (S_ISDIR(info.st_mode)) return Unreadable("it is a folder");
  if (!S_ISREG(info.st_mode)) return Unreadable("it is not a regular file");
  if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > maxBytes)
    return TooLarge(maxBytes);

  FileRead read;
  read.outcome = FileRead::Outcome::Read;
  read.bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  // The file may change size while it is read; never read past the cap.
  for (;;) {
    if (done == read.bytes.size()) {
      if (read.bytes.size() >= maxBytes) break;
      read.bytes.resize(std::min(maxBytes, read.bytes.size() + 4096));
    }
    const ssize_t got = ::read(in.fd, read.bytes.data() + done, read.bytes.size() - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Unreadable(std::strerror(errno));
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  if (done == maxBytes) {
    char extra;
    if (::read(in.fd, &extra, 1) > 0) return TooLarge(maxBytes);
  }
  read.bytes.resize(done);
  return read;
}

}  // namespace engine

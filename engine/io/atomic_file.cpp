#include "engine/io/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;  // the XXXXXX of mkostemp

bool Fail(const std::filesystem::path& file, std::string_view step, int cause, std::string* error) {
  std::string message =
      "cannot write " + file.string() + " (" + std::string(step) + "): " + std::strerror(cause);
  if (error)
    *error = std::move(message);
  else
    Log::Error(message);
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

bool IsTemporaryOf(std::string_view name, std::string_view prefix) {
  if (name.size() < prefix.size() + kTemporaryMark.size() + kTemporaryLetters) return false;
  if (name.substr(0, prefix.size()) != prefix) return false;
  const std::size_t mark = name.size() - kTemporaryLetters - kTemporaryMark.size();
  return name.substr(mark, kTemporaryMark.size()) == kTemporaryMark;
}

}  // namespace

void IgnoreFileSizeSignal() {
  struct sigaction current {};
  if (::sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string* error) {
  IgnoreFileSizeSignal();
  std::string temporary = file.string() + std::string(kTemporaryMark) + "XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Fail(file, "create temporary file", errno, error);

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
    return Fail(file, step, cause, error);
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    cause = errno;
    ::unlink(temporary.c_str());
    return Fail(file, "rename", cause, error);
  }
  SyncFolder(file.parent_path());
  return true;
}

bool WriteFileInPlace(const std::filesystem::path& file, std::string_view bytes,
                      std::string& error) {
  IgnoreFileSizeSignal();
  std::error_code ignored;
  const bool existed = std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(file, "open", errno, &error);
  const char* step = nullptr;
  int cause = 0;
  if (!WriteAll(fd, bytes)) {
    step = "write";
    cause = errno;
  }
  if (::close(fd) != 0 && !step) {
    step = "close";
    cause = errno;
  }
  if (!step) return true;
  if (!existed) ::unlink(file.c_str());
  return Fail(file, step, cause, &error);
}

int RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view prefix) {
  std::error_code error;
  int removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!IsTemporaryOf(name, prefix) || !entry.is_regular_file(error)) continue;
    if (std::filesystem::remove(entry.path(), error)) ++removed;
  }
  return removed;
}

}  // namespace engine

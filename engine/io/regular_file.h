#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

/// What reading a file of our own gave.
struct FileRead {
  enum class Outcome { Missing, Read, Unreadable } outcome = Outcome::Missing;
  std::string bytes;   ///< the whole file, when Read
  std::string reason;  ///< why it could not be used, when Unreadable
};

/// Reads a whole regular file of at most `maxBytes`. The file is opened without blocking, so a
/// FIFO (or a link to one) never stalls the caller, and anything that is not a regular file
/// (a folder, a device such as /dev/zero, a socket) or is larger than the cap is Unreadable
/// without a byte of it being read. Links are followed: a link to a regular file reads it.
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace engine

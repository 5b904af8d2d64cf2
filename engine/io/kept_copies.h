#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

/// Copies of a file kept aside beside it before it could be lost, one kind per reason:
/// "<file>.<kind>-<UTC time>" (a second one within the same second gets "-2", "-3", ...).
/// Only the newest few of each kind are kept, so a file that keeps going bad cannot fill the
/// disk. Each function answers the copy's path, or nothing when it could not be made.
class KeptCopies {
 public:
  static constexpr int kKeepPerKind = 3;

  /// Renames the file itself aside (a rename is whole or nothing).
  static std::optional<std::filesystem::path> Move(const std::filesystem::path& file,
                                                   std::string_view kind, std::string* error);
  /// Writes `bytes` as a new copy, atomically: a copy that fails (a full disk) leaves nothing
  /// that looks like a real copy.
  static std::optional<std::filesystem::path> Write(const std::filesystem::path& file,
                                                    std::string_view kind, std::string_view bytes,
                                                    std::string* error);

 private:
  static std::filesystem::path FreeName(const std::filesystem::path& file, std::string_view kind);
  /// Removes all but the newest kKeepPerKind copies of the kind.
  static void Prune(const std::filesystem::path& file, std::string_view kind);
};

}  // namespace engine

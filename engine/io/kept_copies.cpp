#include "engine/io/kept_copies.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "engine/io/atomic_file.h"
#include "engine/io/utc_stamp.h"

namespace engine {
namespace {

constexpr std::size_t kStampLength = 16;  // "20240501T123456Z"

std::string Prefix(const std::filesystem::path& file, std::string_view kind) {
  return file.filename().string() + "." + std::string(kind) + "-";
}

// The number within its second of a copy's name after the prefix: "<stamp>" is 1,
// "<stamp>-<n>" is n.
int NumberInSecond(std::string_view suffix) {
  return suffix.size() > kStampLength + 1
             ? std::atoi(std::string(suffix.substr(kStampLength + 1)).c_str())
             : 1;
}

std::vector<std::filesystem::path> CopiesOf(const std::filesystem::path& file,
                                            std::string_view kind) {
  const std::string prefix = Prefix(file, kind);
  std::vector<std::filesystem::path> copies;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && name.find(".tmp-") == std::string::npos)
      copies.push_back(entry.path());
  }
  return copies;
}

}  // namespace

std::filesystem::path KeptCopies::FreeName(const std::filesystem::path& file,
                                           std::string_view kind) {
  const std::string prefix = Prefix(file, kind);
  const std::string stamp = UtcStamp();
  // One past the highest number of this second, so a copy is always newer by name than every
  // copy still kept, even when older ones of the same second were pruned.
  int highest = 0;
  for (const auto& copy : CopiesOf(file, kind)) {
    const std::string suffix = copy.filename().string().substr(prefix.size());
    if (suffix.substr(0, kStampLength) == stamp)
      highest = std::max(highest, NumberInSecond(suffix));
  }
  const std::string name = prefix + stamp + (highest == 0 ? "" : "-" + std::to_string(highest + 1));
  return file.parent_path() / name;
}

std::optional<std::filesystem::path> KeptCopies::Move(const std::filesystem::path& file,
                                                      std::string_view kind, std::string* error) {
  const std::filesystem::path copy = FreeName(file, kind);
  std::error_code failed;
  std::filesystem::rename(file, copy, failed);
  if (failed) {
    if (error) *error = failed.message();
    return std::nullopt;
  }
  Prune(file, kind);
  return copy;
}

std::optional<std::filesystem::path> KeptCopies::Write(const std::filesystem::path& file,
                                                       std::string_view kind,
                                                       std::string_view bytes, std::string* error) {
  const std::filesystem::path copy = FreeName(file, kind);
  if (!WriteFileAtomically(copy, bytes, error)) return std::nullopt;
  Prune(file, kind);
  return copy;
}

void KeptCopies::Prune(const std::filesystem::path& file, std::string_view kind) {
  const std::string prefix = Prefix(file, kind);
  std::vector<std::filesystem::path> copies = CopiesOf(file, kind);
  if (copies.size() <= static_cast<std::size_t>(kKeepPerKind)) return;
  // Oldest first: by time, then by number within the second ("-10" after "-9").
  auto order = [&](const std::filesystem::path& a, const std::filesystem::path& b) {
    const std::string x = a.filename().string().substr(prefix.size());
    const std::string y = b.filename().string().substr(prefix.size());
    const std::string stampX = x.substr(0, kStampLength), stampY = y.substr(0, kStampLength);
    if (stampX != stampY) return stampX < stampY;
    return NumberInSecond(x) < NumberInSecond(y);
  };
  std::sort(copies.begin(), copies.end(), order);
  // A folder kept aside (a settings "file" that was a folder) may hold someone's own files: it
  // is left for a person to look at.
  std::error_code error;
  for (std::size_t i = 0; i + kKeepPerKind < copies.size(); ++i)
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(copies[i], error)))
      std::filesystem::remove(copies[i], error);
}

}  // namespace engine

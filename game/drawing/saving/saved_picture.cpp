#include "game/drawing/saving/saved_picture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/atomic_file.h"
#include "engine/io/jpeg_codec.h"
#include "engine/io/settings_store.h"
#include "engine/io/utc_stamp.h"
#include "engine/render/render_system.h"

namespace game::drawing {

namespace {

constexpr std::size_t kMaxNameLength = 200;  // with ".jpg", well inside any file system's limit

bool SafeName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  if (name == "." || name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

constexpr std::string_view kUnfinishedMark = ".jpg.tmp-";
constexpr std::size_t kTemporaryLetters = 6;  // the XXXXXX of the atomic writer's temporary
constexpr int kMostKeptInOneSecond = 99;

bool IsUnfinishedSave(std::string_view file) {
  if (file.size() <= kUnfinishedMark.size() + kTemporaryLetters) return false;
  return file.substr(file.size() - kTemporaryLetters - kUnfinishedMark.size(),
                     kUnfinishedMark.size()) == kUnfinishedMark;
}

// A name free in `kept` for the picture trashed now: "<UTC time>-<nn>-<name>.jpg", so the names
// sort oldest first.
std::filesystem::path KeptName(const std::filesystem::path& kept, std::string_view name) {
  const std::string stamp = engine::UtcStamp();
  std::filesystem::path candidate;
  for (int n = 1; n <= kMostKeptInOneSecond; ++n) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", n);
    candidate = kept / (stamp + "-" + number + "-" + std::string(name) + ".jpg");
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) break;
  }
  return candidate;
}

// Only the newest kKeptDrawings pictures stay; anything else in the folder is left alone.
void PruneKeptDrawings(const std::filesystem::path& kept) {
  std::vector<std::filesystem::path> pictures;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(kept, error))
    if (entry.is_regular_file(error) && entry.path().extension() == ".jpg")
      pictures.push_back(entry.path());
  if (pictures.size() <= static_cast<std::size_t>(kKeptDrawings)) return;
  std::sort(pictures.begin(), pictures.end());
  for (std::size_t i = 0; i + kKeptDrawings < pictures.size(); ++i)
    std::filesystem::remove(pictures[i], error);
}

}  // namespace

std::filesystem::path SavedPicturesFolder(engine::World& world) {
  const auto* store = world.Get<engine::SettingsStore>();
  return store ? store->filePath().parent_path() : std::filesystem::path();
}

std::optional<std::filesystem::path> SavedPicturePath(const std::filesystem::path& folder,
                                                      std::string_view name) {
  if (!SafeName(name)) return std::nullopt;
  return folder / (std::string(name) + ".jpg");
}

namespace {

// Encodes the pixels as the JPEG of a saved drawing and writes it whole or not at all.
bool WriteJpeg(const engine::Texture& pixels, const std::filesystem::path& file,
               std::string& error) {
  const std::vector<std::uint8_t> jpeg = engine::EncodeJpeg444(pixels, kSavedPictureQuality);
  if (jpeg.empty()) {
    error = "the picture could not be encoded";
    return false;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());
  return engine::WriteFileAtomically(file, bytes, &error);
}

}  // namespace

bool SavePictureJpeg(const engine::Texture& pixels, const std::filesystem::path& folder,
                     std::string_view name) {
  const auto path = folder.empty() ? std::nullopt : SavedPicturePath(folder, name);
  if (!path) {
    engine::Log::Error("Drawing not saved: the picture name \"" + std::string(name) +
                       "\" cannot be a file name in the data folder");
    return false;
  }
  std::string error;
  if (!WriteJpeg(pixels, *path, error)) {
    engine::Log::Error("Drawing not saved: " + path->string() + ": " + error);
    return false;
  }
  engine::Log::Info("Drawing saved: " + path->string());
  return true;
}

bool SaveRenderTargetJpeg(engine::Texture& target, const std::filesystem::path& folder,
                          std::string_view name) {
  if (!engine::ReadPixels(target)) {
    engine::Log::Error("Drawing not saved: the picture could not be read back");
    return false;
  }
  return SavePictureJpeg(target, folder, name);
}

bool WriteRenderTargetJpeg(engine::Texture& target, const std::filesystem::path& file,
                           std::string& error) {
  if (!engine::ReadPixels(target)) {
    error = "the picture could not be read back";
    return false;
  }
  return WriteJpeg(target, file, error);
}

bool SetSavedPictureAside(const std::filesystem::path& folder, std::string_view name) {
  const auto path = folder.empty() ? std::nullopt : SavedPicturePath(folder, name);
  std::error_code error;
  // A name that cannot be a file was never saved; what is not a file is no drawing of ours.
  if (!path || !std::filesystem::is_regular_file(std::filesystem::symlink_status(*path, error)))
    return true;
  const std::filesystem::path kept = folder / kKeptDrawingsFolder;
  std::filesystem::create_directories(kept, error);
  const std::filesystem::path target = KeptName(kept, name);
  std::filesystem::rename(*path, target, error);
  if (error) {
    engine::Log::Error("Trashed drawing " + path->string() + " stays where it was: it could not " +
                       "be moved to " + kept.string() + " (" + error.message() + ")");
    return false;
  }
  engine::Log::Info("Trashed drawing kept as " + target.string());
  PruneKeptDrawings(kept);
  return true;
}

int RemoveUnfinishedSaves(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (IsUnfinishedSave(entry.path().filename().string()) && entry.is_regular_file(error) &&
        std::filesystem::remove(entry.path(), error))
      ++removed;
  return removed;
}

engine::TexturePtr LoadSavedPicture(const std::filesystem::path& folder, std::string_view name,
                                    engine::JpegSize atLeast) {
  const auto path = SavedPicturePath(folder, name);
  if (!path) return nullptr;
  std::error_code error;
  if (!std::filesystem::is_regular_file(*path, error)) return nullptr;  // never saved
  std::ifstream in(*path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  engine::TexturePtr picture = engine::DecodeJpeg(bytes, std::string(name), atLeast);
  if (!picture)
    engine::Log::Warning("Saved drawing " + path->string() +
                         " is damaged; the album shows the line art");
  return picture;
}

}  // namespace game::drawing

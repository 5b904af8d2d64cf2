/*
 * Turns pictures into JPEG files in one folder and back. Saving and loading both get their path
 * from SavedPicturePath, so the same name leads to the same file and the same names are refused. A
 * render target is first read back into memory and then takes the ordinary save path.
 */
#include "game/drawing/utility/saved_picture.h"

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
#include "engine/render/render_system.h"

namespace Fernhollow::Brushvale::Utility {

namespace {

constexpr std::size_t kMaxNameLength = 200;  // with ".jpg", well inside any file system's limit

bool SafeName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  // Two dots are refused anywhere in the name, so "a..b" fails while "a.b" passes.
  if (name == "." || name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
    // character; the cast lets accented names through.
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

}  // namespace

std::filesystem::path SavedPicturesFolder(engine::World& world) {
  const auto* store = world.Get<engine::SettingsStore>();
  return store ? store->filePath().parent_path() : std::filesystem::path();
}

std::optional<std::filesystem::path> SavedPicturePath(const std::filesystem::path& folder,
                                                      std::string_view name) {
  if (!SafeName(name)) return std::nullopt;
  // The ending is appended, not substituted, so "cat.v2" becomes "cat.v2.jpg" and keeps its own
  // dot.
  return folder / (std::string(name) + ".jpg");
}

bool SavePictureJpeg(const engine::Texture& pixels, const std::filesystem::path& folder,
                     std::string_view name) {
  // An empty folder is refused here, as the bare file name would otherwise land in the working
  // directory.
  const auto path = folder.empty() ? std::nullopt : SavedPicturePath(folder, name);
  if (!path) {
    engine::Log::Error("Drawing not saved: the picture name \"" + std::string(name) +
                       "\" cannot be a file name in the data folder");
    return false;
  }
  // The whole JPEG is built in memory first, so an encoding failure never touches the file on
  // disk.
  const std::vector<std::uint8_t> jpeg = engine::EncodeJpeg444(pixels, kSavedPictureQuality);
  if (jpeg.empty()) {
    engine::Log::Error("Drawing not saved: " + path->string() + " could not be encoded");
    return false;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());
  if (!engine::WriteFileAtomically(*path, bytes)) {
    engine::Log::Error("Drawing not saved: " + path->string());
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

engine::TexturePtr LoadSavedPicture(const std::filesystem::path& folder, std::string_view name) {
  const auto path = SavedPicturePath(folder, name);
  if (!path) return nullptr;
  std::error_code error;
  // The error_code form reports trouble without throwing, and a missing file gives nullptr without
  // a log line because it is an ordinary case.
  if (!std::filesystem::is_regular_file(*path, error)) return nullptr;  // never saved
  std::ifstream in(*path, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  engine::TexturePtr picture = engine::DecodeJpeg(bytes, std::string(name));
  if (!picture)
    engine::Log::Warning("Saved drawing " + path->string() +
                         " is damaged; the album shows the line art");
  return picture;
}

}  // namespace Fernhollow::Brushvale::Utility

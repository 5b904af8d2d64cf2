#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {
class World;
}

namespace Fernhollow::Brushvale::Utility {

/// The folder the saved drawings live in: the data folder of the game's settings store (empty
/// when the world has none).
std::filesystem::path SavedPicturesFolder(engine::World& world);

/// Saved drawings: one JPEG per picture in the data folder, named after the picture instance.

/// The JPEG quality of a saved drawing: the best, so the album shows what the child drew.
inline constexpr int kSavedPictureQuality = 100;

/// The file of the picture instance `name` inside `folder`, or nothing when the name could
/// reach outside it (a separator, "..", a control character) or is empty or too long. The name
/// is otherwise kept as it stands, so files saved earlier are found again.
std::optional<std::filesystem::path> SavedPicturePath(const std::filesystem::path& folder,
                                                      std::string_view name);

/// Writes the pixels as the picture's JPEG, replacing the earlier one only once the new one is
/// whole on the disk. False (with an error line) when nothing was saved: a bad name, an encoding
/// failure, a full disk or a read-only folder; the earlier JPEG is then untouched.
bool SavePictureJpeg(const engine::Texture& pixels, const std::filesystem::path& folder,
                     std::string_view name);

/// Reads the render target back from the renderer and saves it as above.
bool SaveRenderTargetJpeg(engine::Texture& target, const std::filesystem::path& folder,
                          std::string_view name);

/// The saved drawing of the picture, or nullptr when there is none or it cannot be read whole
/// (a damaged or cut-off file is reported once and left in place). Safe on any thread.
engine::TexturePtr LoadSavedPicture(const std::filesystem::path& folder, std::string_view name);

}  // namespace Fernhollow::Brushvale::Utility

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/jpeg_codec.h"
#include "engine/render/texture.h"

namespace engine {
class World;
}

namespace game::drawing {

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

/// Where trashed drawings go, inside the data folder: a parent can still find them there.
inline constexpr const char* kKeptDrawingsFolder = "kept-drawings";
/// How many trashed drawings are kept; the oldest go first. Enough for a morning of colouring
/// (about 6 MB at most), few enough that the folder never grows without end.
inline constexpr int kKeptDrawings = 20;

/// Moves the picture's saved drawing into the kept drawings folder as
/// "<UTC time>-<n>-<name>.jpg" (newest last by name) and keeps only the newest kKeptDrawings
/// there. True when there is no saved drawing any more (moved, or none to move); false, with
/// an error line, when it stays where it was.
bool SetSavedPictureAside(const std::filesystem::path& folder, std::string_view name);

/// Removes the temporary files of saves that were cut short ("<name>.jpg.tmp-XXXXXX": the
/// game was killed mid-write) from the folder. Only while nothing is being saved there.
/// Answers how many went.
int RemoveUnfinishedSaves(const std::filesystem::path& folder);

/// Reads the render target back and writes it, as a saved drawing is written, to `file`,
/// without a log line of its own (a page to print is no saved drawing). False with the cause in
/// `error`; nothing is left at `file` then.
bool WriteRenderTargetJpeg(engine::Texture& target, const std::filesystem::path& file,
                           std::string& error);

/// The saved drawing of the picture, or nullptr when there is none or it cannot be read whole
/// (a damaged or cut-off file is reported once and left in place). Safe on any thread. With
/// `atLeast`, decoded at the smallest scale that still covers that many pixels (an album cell);
/// without it, whole (the drawing screen).
engine::TexturePtr LoadSavedPicture(const std::filesystem::path& folder, std::string_view name,
                                    engine::JpegSize atLeast = {});

}  // namespace game::drawing

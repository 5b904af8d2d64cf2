/*
 * Finds pictures by resource path under a root folder, decodes them through the codec and keeps
 * the results in two maps, one of textures and one of sprites. A sprite request goes through the
 * texture cache first, then wraps the texture and adds the border from its slice file. Failures
 * are stored as null entries, so they are answered from the cache until the root changes. The
 * static loaders do the same on the current world's instance.
 */
#include "engine/io/resources.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/image_codec.h"

namespace engine {

Resources::Resources(std::filesystem::path root, const ImageCodec* codec)
    : root_(std::move(root)), codec_(codec) {}

std::filesystem::path Resources::DefaultRoot() {
  // The program's link gives its real path, and two steps up reach the folder beside the program's
  // own: /opt/game/bin/play gives /opt/game/resources. If the link cannot be read, the result is
  // relative to the working directory.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "resources";
  return program.parent_path().parent_path() / "resources";
}

void Resources::SetRoot(std::filesystem::path root) {
  root_ = std::move(root);
  textures_.clear();
  sprites_.clear();
}

// A path with an extension is returned without checking that the file exists, so the loader finds
// out. Without one, .png is tried before .jpg, and an empty result means neither is there.
std::filesystem::path Resources::FileFor(std::string_view path) const {
  const std::filesystem::path relative(path);
  if (relative.has_extension()) return root_ / relative;
  std::error_code error;
  for (const char* extension : {".png", ".jpg"}) {
    std::filesystem::path file = root_ / relative;
    file += extension;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return {};
}

TexturePtr Resources::GetTexture(std::string_view path) {
  if (auto it = textures_.find(path); it != textures_.end()) return it->second;
  TexturePtr texture;
  // An empty path skips the lookup, which would otherwise search the root for a file named just
  // ".png".
  const std::filesystem::path file = path.empty() ? std::filesystem::path{} : FileFor(path);
  if (!codec_)
    Log::Warning("no image codec to read the picture \"" + std::string(path) + "\"");
  else if (file.empty() || !(texture = LoadImageFile(*codec_, file)))
    WarnMissing(path);
  // Named after the picture itself ("star" for "Feedback/star"), as game code compares names.
  if (texture) {
    texture->name = std::filesystem::path(path).stem().string();
    texture->resourcePath = std::string(path);
  }
  // Stored even when null: this entry is what stops a second search and a second warning.
  textures_.emplace(std::string(path), texture);
  return texture;
}

void Resources::WarnMissing(std::string_view path) {
  // Without the folder every picture is missing: one line says so, not one per picture.
  std::error_code error;
  if (!std::filesystem::is_directory(root_, error)) {
    if (!rootMissingLogged_)
      Log::Warning("the resources folder " + root_.string() + " is missing; pictures stay empty");
    rootMissingLogged_ = true;
    return;
  }
  Log::Warning("missing picture \"" + std::string(path) + "\" under " + root_.string());
}

void Resources::ReadSliceBorder(std::string_view path, Sprite& sprite) const {
  std::filesystem::path file = FileFor(path);
  if (file.empty()) return;
  file.replace_extension(".slice");
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return;
  std::ifstream in(file);
  float border[4];
  const bool read = static_cast<bool>(in >> border[0] >> border[1] >> border[2] >> border[3]);
  // The sums must stay strictly below the picture's size, so a middle part is left: at 64 pixels
  // wide, 32 and 32 are refused, 31 and 32 pass. Testing `read` first keeps values that were never
  // filled from being compared.
  const bool fits = read && border[0] >= 0 && border[1] >= 0 && border[2] >= 0 && border[3] >= 0 &&
                    border[0] + border[2] < sprite.rect.width &&
                    border[1] + border[3] < sprite.rect.height;
  if (!fits) {
    Log::Warning("the slice border " + file.string() +
                 " is not four sizes in pixels that fit the picture; it is drawn whole");
    return;
  }
  std::copy(std::begin(border), std::end(border), std::begin(sprite.border));
}

SpritePtr Resources::GetSprite(std::string_view path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  TexturePtr texture = GetTexture(path);
  SpritePtr sprite = texture ? Sprite::FromTexture(texture) : nullptr;
  if (sprite) ReadSliceBorder(path, *sprite);
  sprites_.emplace(std::string(path), sprite);
  return sprite;
}

void Resources::UnloadUnused() {
  // A count of one means only the cache holds the entry. Sprites go first, since a texture held by
  // a cached sprite would count as in use. Null entries stay, so a missing picture is not searched
  // for again after a scene change.
  std::erase_if(sprites_,
                [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
  std::erase_if(textures_,
                [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}

std::size_t Resources::cachedTextureCount() const {
  return static_cast<std::size_t>(
      std::count_if(textures_.begin(), textures_.end(), [](const auto& e) { return e.second; }));
}

SpritePtr Resources::LoadSprite(std::string_view path) {
  Resources* resources = World::HasCurrent() ? World::Current().Get<Resources>() : nullptr;
  return resources ? resources->GetSprite(path) : nullptr;
}

TexturePtr Resources::LoadTexture(std::string_view path) {
  Resources* resources = World::HasCurrent() ? World::Current().Get<Resources>() : nullptr;
  return resources ? resources->GetTexture(path) : nullptr;
}

}  // namespace engine

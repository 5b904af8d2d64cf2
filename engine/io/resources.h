#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

class ImageCodec;

/// Pictures by resource path: "Feedback/star" is <root>/Feedback/star.png (or .jpg). Each is
/// read on first use and cached by its path; a missing or unreadable one gives nullptr and one
/// warning line per path, never more. A World service; after each scene change the pictures no
/// one holds any more are let go.
class Resources : public System {
 public:
  Resources(std::filesystem::path root, const ImageCodec* codec);

  /// The picture as a sprite: the whole texture, pivot at its centre, 100 pixels per unit, named
  /// after the picture ("star"). A picture made to be nine-sliced has "<name>.slice" beside it,
  /// its border in pixels (left, bottom, right, top); one that does not fit the picture is left
  /// out with a warning.
  SpritePtr GetSprite(std::string_view path);
  TexturePtr GetTexture(std::string_view path);

  /// The same, on the running world's resources; nullptr when there are none.
  static SpritePtr LoadSprite(std::string_view path);
  static TexturePtr LoadTexture(std::string_view path);

  const std::filesystem::path& root() const { return root_; }
  /// Reads from another folder from now on; forgets everything cached.
  void SetRoot(std::filesystem::path root);
  /// Drops cached pictures that nothing else holds.
  void UnloadUnused();
  /// Pictures held in the cache now (diagnostics: the soak check watches it).
  std::size_t cachedTextureCount() const;
  void SceneLoaded(World&) override { UnloadUnused(); }

  /// The resources folder beside the running program's build: <program folder>/../resources.
  static std::filesystem::path DefaultRoot();

 private:
  std::filesystem::path FileFor(std::string_view path) const;
  void WarnMissing(std::string_view path);
  void ReadSliceBorder(std::string_view path, Sprite& sprite) const;

  std::filesystem::path root_;
  const ImageCodec* codec_;
  // A missing picture stays in the cache as nullptr, so it is looked for (and logged) once.
  std::map<std::string, TexturePtr, std::less<>> textures_;
  std::map<std::string, SpritePtr, std::less<>> sprites_;
  bool rootMissingLogged_ = false;
};

}  // namespace engine

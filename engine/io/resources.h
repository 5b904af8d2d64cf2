#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

class ImageCodec;

/// Pictures by resource path: "Feedback/star" is <root>/Feedback/star.png (or .jpg). Each is
/// read on first use and cached by its path; a missing or unreadable one gives nullptr and one
/// warning line per path, never more. A World service; after each scene change the pictures no
/// one holds any more are let go.
///
/// A scene change need not stall on decoding: when a scene is about to come (World::
/// PrepareScene), the pictures it used the last time it was built in this run, and every picture
/// of the folders it declares, are decoded on a worker thread; the build then finds them ready
/// (or waits only for the one it asks for).
class Resources : public System {
 public:
  Resources(std::filesystem::path root, const ImageCodec* codec);
  /// Waits for pictures still being decoded.
  ~Resources() override;
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  /// The picture as a sprite: the whole texture, pivot at its centre, 100 pixels per unit, named
  /// after the picture ("star"). A picture made to be nine-sliced has "<name>.slice" beside it,
  /// its border in pixels (left, bottom, right, top); one that does not fit the picture is left
  /// out with a warning.
  SpritePtr GetSprite(std::string_view path);
  TexturePtr GetTexture(std::string_view path);

  /// The same, on the world's resources; nullptr when there are none.
  static SpritePtr LoadSprite(const World& world, std::string_view path);
  static TexturePtr LoadTexture(const World& world, std::string_view path);
  /// The same on the running world, for code with no world at hand.
  static SpritePtr LoadSprite(std::string_view path);
  static TexturePtr LoadTexture(std::string_view path);
  /// Whether the folder holds that picture, asked without loading it or warning: for pictures
  /// only some items have (a word's picture), where a missing one is no fault.
  bool Has(std::string_view path) const { return !FileFor(path).empty(); }
  /// The same, on the world's resources; false when there are none.
  static bool Exists(const World& world, std::string_view path);

  const std::filesystem::path& root() const { return _root; }
  /// Reads from another folder from now on; forgets everything cached.
  void SetRoot(std::filesystem::path root);
  /// Drops cached pictures that nothing else holds, except those asked for ahead since the last
  /// scene change.
  void UnloadUnused();
  /// Pictures held in the cache now (diagnostics: the soak check watches it).
  std::size_t cachedTextureCount() const;
  /// Pictures asked for ahead survive the change they were asked ahead of: a scene may show
  /// them only in its first frame (a level is dealt when its panel starts), after this clean-up.
  void SceneLoaded(World&) override;

  /// The resource folders ("UI", "Tiles") whose pictures the scene shows, decoded ahead of its
  /// first build.
  void DeclareScenePictures(std::string sceneName, std::vector<std::string> folders);
  void SceneComing(World& world, const std::string& sceneName) override;
  /// Decodes the pictures that are not cached yet on a worker thread, and keeps all of them
  /// through the next scene change.
  void Prefetch(const std::vector<std::string>& paths);
  /// Every picture asked for while the scene was the active one, in this run (diagnostics).
  const std::set<std::string>& picturesUsedBy(std::string_view sceneName) const;
  /// Pictures asked for ahead whose decoding has not been collected yet.
  std::size_t prefetching() const { return _inFlight.size(); }
  /// Hears each picture decoded ahead as it is collected (the renderer warms it).
  void OnPrefetched(std::function<void(const TexturePtr&)> listener) {
    _onPrefetched = std::move(listener);
  }
  /// Collects the pictures decoded ahead that are ready.
  void BeginFrame(World& world) override;

 private:
  std::filesystem::path FileFor(std::string_view path) const;
  std::vector<std::string> PicturesOfFolder(const std::string& folder) const;
  void WarnMissing(std::string_view path);
  void ReadSliceBorder(std::string_view path, Sprite& sprite) const;

  std::filesystem::path _root;
  const ImageCodec* _codec;
  // A missing picture stays in the cache as nullptr, so it is looked for (and logged) once.
  std::map<std::string, TexturePtr, std::less<>> _textures;
  std::map<std::string, SpritePtr, std::less<>> _sprites;
  std::map<std::string, std::shared_future<TexturePtr>, std::less<>> _inFlight;
  struct Worker {
    std::shared_future<void> done;
    std::function<void()> join;
  };
  std::vector<Worker> _workers;
  std::map<std::string, std::vector<std::string>, std::less<>> _declaredFolders;
  std::map<std::string, std::set<std::string>, std::less<>> _usedByScene;
  std::set<std::string, std::less<>> _keptForComingScene;
  std::function<void(const TexturePtr&)> _onPrefetched;
  bool _rootMissingLogged = false;
};

}  // namespace engine

#include "engine/io/resources.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/image_codec.h"
#include "engine/render/texture_coverage.h"

namespace engine {

namespace {

// Named after the picture itself ("star" for "Feedback/star"), as game code compares names.
void Name(Texture& texture, std::string_view path) {
  texture.name = std::filesystem::path(path).stem().string();
  texture.resourcePath = std::string(path);
}

// A picture of the resources, with its map of cells for the renderer, made here so that a
// picture decoded ahead is mapped on the worker too.
TexturePtr ReadPicture(const ImageCodec& codec, const std::filesystem::path& file) {
  TexturePtr texture = LoadImageFile(codec, file);
  if (texture) texture->coverage = std::make_shared<const TextureCoverage>(*texture);
  return texture;
}

}  // namespace

Resources::Resources(std::filesystem::path root, const ImageCodec* codec)
    : _root(std::move(root)), _codec(codec) {}

void Resources::SetRoot(std::filesystem::path root) {
  for (Worker& worker : _workers) worker.join();
  _workers.clear();
  _inFlight.clear();
  _keptForComingScene.clear();
  _root = std::move(root);
  _textures.clear();
  _sprites.clear();
}

std::filesystem::path Resources::FileFor(std::string_view path) const {
  const std::filesystem::path relative(path);
  if (relative.has_extension()) return _root / relative;
  std::error_code error;
  for (const char* extension : {".png", ".jpg"}) {
    std::filesystem::path file = _root / relative;
    file += extension;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return {};
}

Resources::~Resources() {
  for (Worker& worker : _workers) worker.join();
}

TexturePtr Resources::GetTexture(std::string_view path) {
  // Remembered for the scene's next visit, to be decoded ahead of it.
  if (World::HasCurrent()) _usedByScene[World::Current().activeSceneName()].emplace(path);
  if (auto it = _textures.find(path); it != _textures.end()) return it->second;
  TexturePtr texture;
  if (auto ahead = _inFlight.find(path); ahead != _inFlight.end()) {
    texture = ahead->second.get();  // decoded ahead, or soon
    _inFlight.erase(ahead);
  }
  const std::filesystem::path file =
      path.empty() || texture ? std::filesystem::path{} : FileFor(path);
  if (texture) {
    // Decoded ahead.
  } else if (!_codec) {
    Log::Warning("no image codec to read the picture \"" + std::string(path) + "\"");
  } else if (file.empty() || !(texture = ReadPicture(*_codec, file))) {
    WarnMissing(path);
  }
  if (texture) Name(*texture, path);
  _textures.emplace(std::string(path), texture);
  return texture;
}

void Resources::WarnMissing(std::string_view path) {
  // Without the folder every picture is missing: one line says so, not one per picture.
  std::error_code error;
  if (!std::filesystem::is_directory(_root, error)) {
    if (!_rootMissingLogged)
      Log::Warning("the resources folder " + _root.string() + " is missing; pictures stay empty");
    _rootMissingLogged = true;
    return;
  }
  Log::Warning("missing picture \"" + std::string(path) + "\" under " + _root.string());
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
  if (auto it = _sprites.find(path); it != _sprites.end()) return it->second;
  TexturePtr texture = GetTexture(path);
  SpritePtr sprite = texture ? Sprite::FromTexture(texture) : nullptr;
  if (sprite) ReadSliceBorder(path, *sprite);
  _sprites.emplace(std::string(path), sprite);
  return sprite;
}

void Resources::UnloadUnused() {
  const auto kept = [this](const std::string& path) { return _keptForComingScene.contains(path); };
  // Pictures decoded ahead that no scene asked for are let go once they are ready.
  std::erase_if(_inFlight, [&](const auto& entry) {
    return !kept(entry.first) &&
           entry.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
           entry.second.get().use_count() <= 1;
  });
  std::erase_if(_sprites, [&](const auto& entry) {
    return entry.second && entry.second.use_count() == 1 && !kept(entry.first);
  });
  std::erase_if(_textures, [&](const auto& entry) {
    return entry.second && entry.second.use_count() == 1 && !kept(entry.first);
  });
}

void Resources::SceneLoaded(World&) {
  UnloadUnused();
  // Kept through this change only: what the new scene has not taken by the next one goes then.
  _keptForComingScene.clear();
}

const std::set<std::string>& Resources::picturesUsedBy(std::string_view sceneName) const {
  static const std::set<std::string> none;
  const auto used = _usedByScene.find(sceneName);
  return used == _usedByScene.end() ? none : used->second;
}

void Resources::BeginFrame(World&) {
  for (auto it = _inFlight.begin(); it != _inFlight.end();) {
    if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    TexturePtr texture = it->second.get();
    const std::string path = it->first;
    it = _inFlight.erase(it);
    if (!texture) continue;  // asked for, it is looked for again and reported then
    Name(*texture, path);
    _textures.emplace(path, texture);
    if (_onPrefetched) _onPrefetched(texture);
  }
}

void Resources::DeclareScenePictures(std::string sceneName, std::vector<std::string> folders) {
  _declaredFolders[std::move(sceneName)] = std::move(folders);
}

std::vector<std::string> Resources::PicturesOfFolder(const std::string& folder) const {
  std::vector<std::string> out;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(_root / folder, error)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() == ".png" || file.extension() == ".jpg")
      out.push_back(folder + "/" + file.stem().string());
  }
  return out;
}

void Resources::SceneComing(World&, const std::string& sceneName) {
  std::vector<std::string> paths;
  if (auto used = _usedByScene.find(sceneName); used != _usedByScene.end())
    paths.assign(used->second.begin(), used->second.end());
  if (auto declared = _declaredFolders.find(sceneName); declared != _declaredFolders.end())
    for (const std::string& folder : declared->second)
      for (std::string& path : PicturesOfFolder(folder)) paths.push_back(std::move(path));
  Prefetch(paths);
}

void Resources::Prefetch(const std::vector<std::string>& paths) {
  if (!_codec) return;
  // The files are found here; the worker only reads and decodes, with promises it alone keeps.
  struct Job {
    std::filesystem::path file;
    std::promise<TexturePtr> done;
  };
  auto jobs = std::make_shared<std::vector<Job>>();
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    _keptForComingScene.insert(path);
    if (_textures.contains(path) || _inFlight.contains(path)) continue;
    std::filesystem::path file = FileFor(path);
    if (file.empty()) continue;  // GetTexture reports it when it is asked for
    Job& job = jobs->emplace_back();
    job.file = std::move(file);
    _inFlight.emplace(path, job.done.get_future().share());
  }
  if (jobs->empty()) return;
  std::erase_if(_workers, [](Worker& w) {
    if (w.done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    w.join();
    return true;
  });
  auto finished = std::make_shared<std::promise<void>>();
  Worker worker{finished->get_future().share(), {}};
  // The jobs go with the work: once done, nothing but the futures holds a decoded picture.
  worker.join = _codec->StartWorker([jobs = std::move(jobs), finished, codec = _codec]() mutable {
    for (Job& job : *jobs) job.done.set_value(ReadPicture(*codec, job.file));
    jobs.reset();
    finished->set_value();
  });
  _workers.push_back(std::move(worker));
}

std::size_t Resources::cachedTextureCount() const {
  return static_cast<std::size_t>(
      std::count_if(_textures.begin(), _textures.end(), [](const auto& e) { return e.second; }));
}

SpritePtr Resources::LoadSprite(const World& world, std::string_view path) {
  Resources* resources = world.Get<Resources>();
  return resources ? resources->GetSprite(path) : nullptr;
}

TexturePtr Resources::LoadTexture(const World& world, std::string_view path) {
  Resources* resources = world.Get<Resources>();
  return resources ? resources->GetTexture(path) : nullptr;
}

SpritePtr Resources::LoadSprite(std::string_view path) {
  return World::HasCurrent() ? LoadSprite(World::Current(), path) : nullptr;
}

TexturePtr Resources::LoadTexture(std::string_view path) {
  return World::HasCurrent() ? LoadTexture(World::Current(), path) : nullptr;
}

bool Resources::Exists(const World& world, std::string_view path) {
  const Resources* resources = world.Get<Resources>();
  return resources && resources->Has(path);
}

}  // namespace engine

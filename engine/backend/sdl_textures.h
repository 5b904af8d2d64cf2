#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// GPU copies of textures, made when a texture is first drawn and uploaded again whenever its
/// `version` changes. Render targets become SDL target textures and are never uploaded. A copy
/// goes when its texture is gone.
class SdlTextures {
 public:
  explicit SdlTextures(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~SdlTextures();
  SdlTextures(const SdlTextures&) = delete;
  SdlTextures& operator=(const SdlTextures&) = delete;

  /// The GPU copy, brought up to date; nullptr when the texture cannot be made (logged once).
  SDL_Texture* Get(const TexturePtr& texture);
  /// The GPU copy of a texture if it has one.
  SDL_Texture* Find(const Texture& texture) const;
  /// Frees the copies of textures that no longer exist.
  void Prune();

 private:
  struct Entry {
    std::weak_ptr<Texture> texture;
    SDL_Texture* gpu = nullptr;
    std::uint32_t version = 0;
    int width = 0, height = 0;
    bool failed = false;  // this version could not be made; a new version is tried again
    std::uint32_t failedVersion = 0;
  };
  bool Refresh(const Texture& texture, Entry& entry);

  SDL_Renderer* _renderer;
  std::unordered_map<std::uint64_t, Entry> _entries;
};

}  // namespace engine

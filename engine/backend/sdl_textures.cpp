#include "engine/backend/sdl_textures.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

SdlTextures::~SdlTextures() {
  for (auto& [id, entry] : _entries)
    if (entry.gpu) SDL_DestroyTexture(entry.gpu);
}

bool SdlTextures::Refresh(const Texture& texture, Entry& entry) {
  const bool sizeChanged = entry.width != texture.width || entry.height != texture.height;
  if (entry.gpu && sizeChanged) {
    SDL_DestroyTexture(entry.gpu);
    entry.gpu = nullptr;
  }
  if (!entry.gpu) {
    const int access = texture.renderTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    entry.gpu = texture.width > 0 && texture.height > 0
                    ? SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, access, texture.width,
                                        texture.height)
                    : nullptr;
    if (!entry.gpu) return false;
    entry.width = texture.width;
    entry.height = texture.height;
    SDL_SetTextureBlendMode(entry.gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.gpu, SDL_ScaleModeLinear);
    if (texture.renderTarget) {
      // A target starts transparent, not with whatever the GPU memory held.
      SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
      SDL_SetRenderTarget(_renderer, entry.gpu);
      SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
      SDL_RenderClear(_renderer);
      SDL_SetRenderTarget(_renderer, previous);
    }
    entry.version = texture.version - 1;  // force the first upload
  }
  if (!texture.renderTarget && entry.version != texture.version) {
    const std::size_t need = static_cast<std::size_t>(texture.width) * texture.height * 4;
    if (texture.pixels.size() < need) return false;
    if (SDL_UpdateTexture(entry.gpu, nullptr, texture.pixels.data(), texture.width * 4) != 0)
      return false;
  }
  entry.version = texture.version;
  return true;
}

SDL_Texture* SdlTextures::Get(const TexturePtr& texture) {
  if (!texture) return nullptr;
  Entry& entry = _entries[texture->id];
  if (entry.texture.expired()) entry.texture = texture;
  if (entry.failed && entry.failedVersion == texture->version) return nullptr;
  if (entry.gpu && entry.version == texture->version && entry.width == texture->width &&
      entry.height == texture->height)
    return entry.gpu;
  entry.failed = !Refresh(*texture, entry);
  if (entry.failed) {
    entry.failedVersion = texture->version;
    Log::Error("cannot put the texture \"" + texture->name + "\" (" +
               std::to_string(texture->width) + "x" + std::to_string(texture->height) +
               ") on the GPU: " + SDL_GetError());
    return nullptr;
  }
  return entry.gpu;
}

SDL_Texture* SdlTextures::Find(const Texture& texture) const {
  auto it = _entries.find(texture.id);
  return it == _entries.end() ? nullptr : it->second.gpu;
}

void SdlTextures::Prune() {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (it->second.texture.expired()) {
      if (it->second.gpu) SDL_DestroyTexture(it->second.gpu);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine

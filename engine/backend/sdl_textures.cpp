/*
 * Keeps one SDL texture per texture id and brings it up to date on demand. Get finds or creates
 * the entry, returns at once when version and size match, and otherwise has Refresh recreate or
 * upload it; Find only looks, and Prune drops entries whose weak reference has expired. The
 * entries own their SDL textures, so the renderer must still exist when the destructor runs.
 */
#include "engine/backend/sdl_textures.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

SdlTextures::~SdlTextures() {
  for (auto& [id, entry] : entries_)
    if (entry.gpu) SDL_DestroyTexture(entry.gpu);
}

bool SdlTextures::Refresh(const Texture& texture, Entry& entry) {
  // An SDL texture's size is fixed when it is created, so a resize means destroying it and
  // creating another.
  const bool sizeChanged = entry.width != texture.width || entry.height != texture.height;
  if (entry.gpu && sizeChanged) {
    SDL_DestroyTexture(entry.gpu);
    entry.gpu = nullptr;
  }
  if (!entry.gpu) {
    const int access = texture.renderTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    entry.gpu = texture.width > 0 && texture.height > 0
                    ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access, texture.width,
                                        texture.height)
                    : nullptr;
    if (!entry.gpu) return false;
    entry.width = texture.width;
    entry.height = texture.height;
    SDL_SetTextureBlendMode(entry.gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.gpu, SDL_ScaleModeLinear);
    if (texture.renderTarget) {
      // A target starts transparent, not with whatever the GPU memory held.
      SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
      // SDL_RenderClear acts on the current target, so the new texture is bound for the clear and
      // the previous target is put back.
      SDL_SetRenderTarget(renderer_, entry.gpu);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderClear(renderer_);
      SDL_SetRenderTarget(renderer_, previous);
    }
    // Version 0 wraps to 4294967295 here, which still differs from 0.
    entry.version = texture.version - 1;  // force the first upload
  }
  if (!texture.renderTarget && entry.version != texture.version) {
    // Four bytes per pixel, so 1280x768 needs 3932160. A shorter buffer is refused because
    // SDL_UpdateTexture would read past its end.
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
  Entry& entry = entries_[texture->id];
  // A default weak_ptr counts as expired, so this also fills in a new entry.
  if (entry.texture.expired()) entry.texture = texture;
  // A failure is remembered with its version, so drawing the same texture every frame neither
  // retries nor logs again.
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

// Uploads nothing, so the copy may lag behind the texture's current version.
SDL_Texture* SdlTextures::Find(const Texture& texture) const {
  auto it = entries_.find(texture.id);
  return it == entries_.end() ? nullptr : it->second.gpu;
}

void SdlTextures::Prune() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.texture.expired()) {
      if (it->second.gpu) SDL_DestroyTexture(it->second.gpu);
      // erase returns the next entry, so only the other branch advances.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine

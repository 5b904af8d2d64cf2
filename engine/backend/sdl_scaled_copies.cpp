#include "engine/backend/sdl_scaled_copies.h"

#include <algorithm>

namespace engine {

SdlScaledCopies::~SdlScaledCopies() {
  for (const Copy& c : _copies) SDL_DestroyTexture(c.texture);
}

SDL_Texture* SdlScaledCopies::Get(SDL_Texture* source, std::uint32_t version, const SDL_Rect& part,
                                  int width, int height) {
  for (Copy& c : _copies)
    if (c.source == source && c.version == version && SDL_RectEquals(&c.part, &part) &&
        c.width == width && c.height == height) {
      c.idleFrames = 0;
      return c.texture;
    }
  const long pixels = static_cast<long>(width) * height;
  if (width <= 0 || height <= 0 || _pixels + pixels > kMaxPixels) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(_renderer);
  SDL_Rect clip{};
  SDL_RenderGetClipRect(_renderer, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
  // Copied unblended: the stretched colours and alpha themselves, not blended over anything.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(source, &mode);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetRenderTarget(_renderer, texture);
  SDL_RenderCopy(_renderer, source, &part, nullptr);
  SDL_SetTextureBlendMode(source, mode);
  SDL_SetRenderTarget(_renderer, target);
  SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  _copies.push_back({source, version, part, width, height, texture, 0});
  _pixels += pixels;
  return texture;
}

void SdlScaledCopies::EndFrame() {
  std::erase_if(_copies, [this](Copy& c) {
    if (++c.idleFrames <= kKeptIdleFrames) return false;
    SDL_DestroyTexture(c.texture);
    _pixels -= static_cast<long>(c.width) * c.height;
    return true;
  });
}

}  // namespace engine

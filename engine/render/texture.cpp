/*
 * Makes the two kinds of texture, one with CPU pixels and one to be rendered into, and hands out
 * their ids.
 */
#include "engine/render/texture.h"

#include <atomic>

namespace engine {

std::uint64_t Texture::NextId() {
  // Atomic, so textures made on different threads still get different ids, counting from 1.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

std::shared_ptr<Texture> Texture::Create(std::string name, int width, int height, Color fill) {
  auto t = std::make_shared<Texture>();
  t->name = std::move(name);
  t->width = width;
  t->height = height;
  // resize zeroes the bytes, which is why a clear fill can return early below. Casting first keeps
  // the product out of int range limits.
  t->pixels.resize(static_cast<std::size_t>(width) * height * 4);
  const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(Clamp01(fill.r) * 255.0f + 0.5f),
                                static_cast<std::uint8_t>(Clamp01(fill.g) * 255.0f + 0.5f),
                                static_cast<std::uint8_t>(Clamp01(fill.b) * 255.0f + 0.5f),
                                static_cast<std::uint8_t>(Clamp01(fill.a) * 255.0f + 0.5f)};
  if (rgba[0] == 0 && rgba[1] == 0 && rgba[2] == 0 && rgba[3] == 0) return t;  // clear already
  for (std::size_t i = 0; i < t->pixels.size(); i += 4)
    for (int c = 0; c < 4; ++c) t->pixels[i + c] = rgba[c];
  return t;
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(std::string name, int width, int height) {
  auto t = std::make_shared<Texture>();
  t->name = std::move(name);
  t->width = width;
  t->height = height;
  // `pixels` stays empty, so AlphaAt answers 0 for this texture.
  t->renderTarget = true;
  return t;
}

}  // namespace engine

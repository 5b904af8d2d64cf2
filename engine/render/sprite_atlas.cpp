#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {

constexpr int PADDING = 2;  // clear pixels round each cell, so filtering never bleeds across

// Averages the source region's pixels over each target pixel's footprint (premultiplied, so
// clear pixels add no dark fringe) into the target at (atX, atY).
void CopyScaled(const Texture& source, const Rect& region, Texture& target, int atX, int atY,
                int width, int height) {
  const double sx = region.width / width, sy = region.height / height;
  for (int y = 0; y < height; ++y) {
    const int y0 = static_cast<int>(region.y + y * sy);
    const int y1 = std::max(y0 + 1, static_cast<int>(region.y + (y + 1) * sy));
    for (int x = 0; x < width; ++x) {
      const int x0 = static_cast<int>(region.x + x * sx);
      const int x1 = std::max(x0 + 1, static_cast<int>(region.x + (x + 1) * sx));
      double r = 0, g = 0, b = 0, a = 0;
      int count = 0;
      for (int v = y0; v < std::min(y1, source.height); ++v)
        for (int u = x0; u < std::min(x1, source.width); ++u) {
          const std::uint8_t* p =
              &source.pixels[(static_cast<std::size_t>(v) * source.width + u) * 4];
          const double alpha = p[3] / 255.0;
          r += p[0] * alpha;
          g += p[1] * alpha;
          b += p[2] * alpha;
          a += alpha;
          ++count;
        }
      std::uint8_t* out =
          &target.pixels[(static_cast<std::size_t>(atY + y) * target.width + atX + x) * 4];
      if (count == 0 || a <= 0) continue;
      out[0] = static_cast<std::uint8_t>(std::lround(std::clamp(r / a, 0.0, 255.0)));
      out[1] = static_cast<std::uint8_t>(std::lround(std::clamp(g / a, 0.0, 255.0)));
      out[2] = static_cast<std::uint8_t>(std::lround(std::clamp(b / a, 0.0, 255.0)));
      out[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a / count * 255, 0.0, 255.0)));
    }
  }
}

}  // namespace

std::vector<SpritePtr> PackSprites(const std::vector<SpritePtr>& sprites, int side,
                                   const std::string& name) {
  std::vector<SpritePtr> packed(sprites.size());
  std::vector<const Sprite*> distinct;
  std::map<const Sprite*, std::size_t> cellOf;
  for (const SpritePtr& sprite : sprites)
    if (sprite && sprite->texture && !sprite->texture->pixels.empty() &&
        cellOf.emplace(sprite.get(), distinct.size()).second)
      distinct.push_back(sprite.get());
  if (distinct.empty() || side <= 0) return packed;

  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(distinct.size()))));
  const int rows = (static_cast<int>(distinct.size()) + columns - 1) / columns;
  const int cellSize = side + 2 * PADDING;
  const TexturePtr atlas = Texture::Create(name, columns * cellSize, rows * cellSize);
  std::vector<SpritePtr> cells;
  for (std::size_t i = 0; i < distinct.size(); ++i) {
    const Sprite& sprite = *distinct[i];
    const float scale =
        std::min(1.0f, std::min(side / sprite.rect.width, side / sprite.rect.height));
    const int width = std::max(1, static_cast<int>(std::lround(sprite.rect.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(sprite.rect.height * scale)));
    const int x = static_cast<int>(i) % columns * cellSize + PADDING + (side - width) / 2;
    const int y = static_cast<int>(i) / columns * cellSize + PADDING + (side - height) / 2;
    CopyScaled(*sprite.texture, sprite.rect, *atlas, x, y, width, height);
    auto cell = std::make_shared<Sprite>(sprite);
    cell->texture = atlas;
    cell->rect = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                  static_cast<float>(height)};
    // The same size in the world as the sprite it stands for.
    cell->pixelsPerUnit = sprite.pixelsPerUnit * static_cast<float>(width) / sprite.rect.width;
    for (float& border : cell->border) border *= static_cast<float>(width) / sprite.rect.width;
    cells.push_back(std::move(cell));
  }
  for (std::size_t i = 0; i < sprites.size(); ++i)
    if (auto found = sprites[i] ? cellOf.find(sprites[i].get()) : cellOf.end();
        found != cellOf.end())
      packed[i] = cells[found->second];
  return packed;
}

}  // namespace engine

/*
 * Packs sprites into a near-square grid of equal cells on one new texture. PackSprites first gives
 * each distinct usable sprite an index, then scales and centres its pixels in the cell of that
 * index, and last maps the indices back onto the caller's order. CopyScaled does the pixel work,
 * taking the source span under each target pixel from Footprints. The source sprites and textures
 * are only read.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine {

namespace {

constexpr int PADDING = 2;  // clear pixels round each cell, so filtering never bleeds across

// The source pixels [first, last) under each of `count` target pixels along one axis.
std::vector<std::pair<int, int>> Footprints(float from, float length, int count, int limit) {
  std::vector<std::pair<int, int>> spans(static_cast<std::size_t>(count));
  const double step = static_cast<double>(length) / count;
  for (int i = 0; i < count; ++i) {
    // Ten source pixels over four targets give a step of 2.5 and the spans [0,2), [2,5), [5,7),
    // [7,10): neighbours meet, so no pixel is skipped or counted twice.
    const int first = static_cast<int>(from + i * step);
    // A span asks for at least one pixel even when the step is below 1. The cap at `limit` keeps
    // reads inside the texture and can leave a span empty, which CopyScaled skips.
    const int last = std::max(first + 1, static_cast<int>(from + (i + 1) * step));
    spans[static_cast<std::size_t>(i)] = {first, std::min(last, limit)};
  }
  return spans;
}

// Averages the source region's pixels over each target pixel's footprint (premultiplied, so
// clear pixels add no dark fringe) into the target at (atX, atY). Whole sums and one division
// a pixel: this runs for every pixel of every picture of a level as it is laid out.
void CopyScaled(const Texture& source, const Rect& region, Texture& target, int atX, int atY,
                int width, int height) {
  // The bounds tests matter because the row copy does not clamp; a region reaching past the
  // texture goes through the footprints instead.
  if (width == static_cast<int>(region.width) && height == static_cast<int>(region.height) &&
      region.x >= 0 && region.y >= 0 && region.xMax() <= static_cast<float>(source.width) &&
      region.yMax() <= static_cast<float>(source.height)) {
    // Kept at its size: the rows as they are.
    for (int y = 0; y < height; ++y)
      std::copy_n(&source.pixels[(static_cast<std::size_t>(region.y + y) * source.width +
                                  static_cast<std::size_t>(region.x)) *
                                 4],
                  static_cast<std::size_t>(width) * 4,
                  &target.pixels[(static_cast<std::size_t>(atY + y) * target.width + atX) * 4]);
    return;
  }
  const auto columns = Footprints(region.x, region.width, width, source.width);
  const auto rows = Footprints(region.y, region.height, height, source.height);
  for (int y = 0; y < height; ++y) {
    const auto [v0, v1] = rows[static_cast<std::size_t>(y)];
    std::uint8_t* out =
        &target.pixels[(static_cast<std::size_t>(atY + y) * target.width + atX) * 4];
    for (int x = 0; x < width; ++x, out += 4) {
      const auto [u0, u1] = columns[static_cast<std::size_t>(x)];
      // Colour is weighted by alpha, and alpha is averaged over all pixels. One opaque red and one
      // clear pixel sum to r = 65025, a = 255, count = 2, which gives red 255 and alpha 128.
      std::uint64_t r = 0, g = 0, b = 0, a = 0, count = 0;
      for (int v = v0; v < v1; ++v) {
        const std::uint8_t* p =
            &source.pixels[(static_cast<std::size_t>(v) * source.width + u0) * 4];
        for (int u = u0; u < u1; ++u, p += 4) {
          const std::uint64_t alpha = p[3];
          r += p[0] * alpha;
          g += p[1] * alpha;
          b += p[2] * alpha;
          a += alpha;
          ++count;
        }
      }
      // Avoids dividing by zero; the target pixel stays clear, as the atlas was created.
      if (count == 0 || a == 0) continue;
      const float perAlpha = 1.0f / static_cast<float>(a);
      out[0] = static_cast<std::uint8_t>(static_cast<float>(r) * perAlpha + 0.5f);
      out[1] = static_cast<std::uint8_t>(static_cast<float>(g) * perAlpha + 0.5f);
      out[2] = static_cast<std::uint8_t>(static_cast<float>(b) * perAlpha + 0.5f);
      out[3] = static_cast<std::uint8_t>(static_cast<float>(a) / static_cast<float>(count) + 0.5f);
    }
  }
}

}  // namespace

std::vector<SpritePtr> PackSprites(const std::vector<SpritePtr>& sprites, int side,
                                   const std::string& name) {
  std::vector<SpritePtr> packed(sprites.size());
  std::vector<const Sprite*> distinct;
  std::map<const Sprite*, std::size_t> cellOf;
  // Sameness goes by pointer, so two Sprite objects with equal contents get two cells. The index
  // given to emplace is the place push_back then fills. Sprites without CPU pixels, such as render
  // targets, are left out and come back null.
  for (const SpritePtr& sprite : sprites)
    if (sprite && sprite->texture && !sprite->texture->pixels.empty() &&
        cellOf.emplace(sprite.get(), distinct.size()).second)
      distinct.push_back(sprite.get());
  if (distinct.empty() || side <= 0) return packed;

  // Five sprites give 3 columns and (5 + 2) / 3 = 2 rows.
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(distinct.size()))));
  const int rows = (static_cast<int>(distinct.size()) + columns - 1) / columns;
  const int cellSize = side + 2 * PADDING;
  const TexturePtr atlas = Texture::Create(name, columns * cellSize, rows * cellSize);
  std::vector<SpritePtr> cells;
  for (std::size_t i = 0; i < distinct.size(); ++i) {
    const Sprite& sprite = *distinct[i];
    // The tighter side decides, and the cap at 1 prevents enlarging. With side 64, a 200 x 100
    // sprite gets scale 0.32 and becomes 64 x 32, centred 16 pixels down inside the padding.
    const float scale =
        std::min(1.0f, std::min(side / sprite.rect.width, side / sprite.rect.height));
    // A very thin sprite could round to 0 pixels; it keeps at least one.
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
    // Borders are in pixels, so they shrink with pixelsPerUnit and keep their world size: at 200
    // to 64 pixels, a border of 50 becomes 16 while 100 pixels per unit becomes 32.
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

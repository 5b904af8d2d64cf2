/*
 * Builds whole-texture sprites and looks up alpha by mapping a point in local units, y up, to a
 * texture pixel, y down.
 */
#include "engine/render/sprite.h"

#include <cmath>

namespace engine {

std::uint8_t Sprite::AlphaAtLocal(Vec2 local) const {
  if (!texture) return 0;
  const Rect b = localBounds();
  if (!b.Contains(local) || b.width <= 0 || b.height <= 0) return 0;
  const float u = (local.x - b.x) / b.width;
  const float v = (local.y - b.y) / b.height;  // 0 at the bottom
  const int px = static_cast<int>(std::floor(rect.x + u * rect.width));
  // For a 100-pixel-high region at y 0, the bottom edge (v = 0) gives row 100, one past the
  // region, so the clamp below brings it back to 99.
  const int py = static_cast<int>(std::floor(rect.y + (1.0f - v) * rect.height));
  return texture->AlphaAt(std::min(px, static_cast<int>(rect.xMax()) - 1),
                          std::min(py, static_cast<int>(rect.yMax()) - 1));
}

std::shared_ptr<Sprite> Sprite::FromTexture(TexturePtr texture, float pixelsPerUnit, Vec2 pivot) {
  auto s = std::make_shared<Sprite>();
  s->name = texture ? texture->name : std::string();
  // Read before the move below, which leaves `texture` null.
  s->rect =
      texture ? Rect{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)}
              : Rect{};
  s->texture = std::move(texture);
  s->pixelsPerUnit = pixelsPerUnit;
  s->pivot = pivot;
  return s;
}

}  // namespace engine

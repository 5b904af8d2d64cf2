/*
 * Turns a sprite and its object's transform into one textured quad. Corners carries the local
 * rectangle through the transform, and both Draw and WorldBounds build on it, so the picture and
 * its bounds agree.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

void LocalCorners(const Sprite& sprite, Vec3 out[4]) {
  const Rect b = sprite.localBounds();
  // Local y points up, so yMax is the top edge. Draw pairs these corners with the uv rectangle, so
  // their order must stay.
  out[0] = {b.x, b.yMax()};
  out[1] = {b.xMax(), b.yMax()};
  out[2] = {b.xMax(), b.y};
  out[3] = {b.x, b.y};
}

}  // namespace

void SpriteRenderer::Corners(const Affine& worldToTarget, Vec2 out[4]) const {
  // Leaves `out` unwritten, so callers check for a sprite first.
  if (!sprite) return;
  const Affine m = worldToTarget * transform().LocalToWorld();
  Vec3 local[4];
  LocalCorners(*sprite, local);
  for (int i = 0; i < 4; ++i) out[i] = m.Apply(local[i]).xy();
}

Rect SpriteRenderer::WorldBounds() const {
  if (!sprite) return {};
  Vec2 c[4];
  Corners(Affine{}, c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Draw(DrawContext& context) const {
  if (!sprite || !sprite->texture || color.a <= 0) return;
  const Texture& tex = *sprite->texture;
  if (tex.width <= 0 || tex.height <= 0) return;
  Vec2 corners[4];
  Corners(context.worldToTarget, corners);
  const float w = static_cast<float>(tex.width), h = static_cast<float>(tex.height);
  Rect uv{sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h};
  // A flip reads the region from its other side.
  if (flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
  // A y of 0.25 with height 0.5 becomes 0.75 with height -0.5: the same texels read backwards,
  // while the corners stay put.
  if (flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
  context.list.AddQuad(sprite->texture, corners, uv, color);
}

}  // namespace engine

#include "engine/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

// --- Collider2D --------------------------------------------------------------------------------

void Collider2D::OnEnable() {
  world().RunState<ColliderRegistry>().live.push_back(this);
}

void Collider2D::OnDisable() {
  // The registry holds plain pointers, so a collider must leave it here before it goes away.
  std::erase(world().RunState<ColliderRegistry>().live, this);
}

// The upright box around the four corners; for a rotated collider it is larger than the outline
// itself.
Rect Collider2D::WorldBounds() const {
  const Quad2 q = WorldQuad();
  float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
  for (const Vec2& p : q) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 Collider2D::ToLocal(Vec2 worldPoint) const {
  const Transform& t = transform();
  // The point takes the object's own depth, so a difference in z cannot shift the local result.
  return t.InverseTransformPoint({worldPoint.x, worldPoint.y, t.position().z}).xy();
}

Quad2 Collider2D::ToWorld(const Rect& r) const {
  const Affine m = transform().LocalToWorld();
  // Corners run round the outline in order; the overlap test relies on this, as it takes
  // neighbouring corners as edges.
  return {m.Apply({r.x, r.y}).xy(), m.Apply({r.xMax(), r.y}).xy(),
          m.Apply({r.xMax(), r.yMax()}).xy(), m.Apply({r.x, r.yMax()}).xy()};
}

// --- BoxCollider2D -----------------------------------------------------------------------------

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
  return LocalRect().Contains(ToLocal(worldPoint));
}

Quad2 BoxCollider2D::WorldQuad() const {
  return ToWorld(LocalRect());
}

// --- ShapeCollider2D ---------------------------------------------------------------------------

Rect ShapeCollider2D::CoveredRect() const {
  // An explicit area counts only when both sides are positive; otherwise the sprite's bounds are
  // used, or an empty rectangle without a sprite.
  Rect r = area.width > 0 && area.height > 0 ? area : (sprite ? sprite->localBounds() : Rect{});
  r.x += offset.x;
  r.y += offset.y;
  return r;
}

// Maps the covered rectangle linearly onto the sprite's bounds, so a stretched area still samples
// the whole picture: with x covering 0 to 2 and bounds -0.5 to 0.5, local 1.5 becomes 0.25. The
// caller must make sure there is a sprite.
Vec2 ShapeCollider2D::ToSpriteLocal(Vec2 local) const {
  const Rect from = CoveredRect();
  const Rect to = sprite->localBounds();
  if (from.width <= 0 || from.height <= 0) return {to.x - 1, to.y - 1};  // outside
  return {to.x + (local.x - from.x) / from.width * to.width,
          to.y + (local.y - from.y) / from.height * to.height};
}

bool ShapeCollider2D::OverlapPoint(Vec2 worldPoint) const {
  if (!sprite || !sprite->texture) return false;
  const Vec2 local = ToLocal(worldPoint);
  if (!CoveredRect().Contains(local)) return false;
  // The threshold is at least 1, so a minimum alpha of 0 still leaves fully transparent pixels
  // out.
  return sprite->AlphaAtLocal(ToSpriteLocal(local)) >= std::max<std::uint8_t>(minAlpha, 1);
}

Rect ShapeCollider2D::OpaqueLocalRect() const {
  const Rect covered = CoveredRect();
  if (!sprite || !sprite->texture) return {covered.center().x, covered.center().y, 0, 0};
  const Texture& tex = *sprite->texture;
  if (_cachedTexture != tex.id || _cachedVersion != tex.version ||
      !(_cachedRegion == sprite->rect) || _cachedAlpha != minAlpha) {
    _cachedTexture = tex.id;
    _cachedVersion = tex.version;
    _cachedRegion = sprite->rect;
    _cachedAlpha = minAlpha;
    const int x0 = static_cast<int>(sprite->rect.x), y0 = static_cast<int>(sprite->rect.y);
    const int w = static_cast<int>(sprite->rect.width), h = static_cast<int>(sprite->rect.height);
    int minX = w, minY = h, maxX = -1, maxY = -1;  // pixel rows run downwards
    const std::uint8_t threshold = std::max<std::uint8_t>(minAlpha, 1);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (tex.AlphaAt(x0 + x, y0 + y) >= threshold) {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
          minY = std::min(minY, y);
          maxY = std::max(maxY, y);
        }
    if (maxX < 0 || w <= 0 || h <= 0) {
      _cachedOpaque = {0.5f, 0.5f, 0, 0};
    } else {
      const float fw = static_cast<float>(w), fh = static_cast<float>(h);
      _cachedOpaque = {static_cast<float>(minX) / fw, 1.0f - static_cast<float>(maxY + 1) / fh,
                       static_cast<float>(maxX + 1 - minX) / fw,
                       static_cast<float>(maxY + 1 - minY) / fh};
    }
  }
  return {covered.x + _cachedOpaque.x * covered.width, covered.y + _cachedOpaque.y * covered.height,
          _cachedOpaque.width * covered.width, _cachedOpaque.height * covered.height};
}

Quad2 ShapeCollider2D::WorldQuad() const {
  return ToWorld(OpaqueLocalRect());
}

// --- overlap -----------------------------------------------------------------------------------

namespace {

// Separating axis test: two convex outlines are apart when their shadows on some edge normal
// do not meet.
bool SeparatedAlongEdgesOf(const Quad2& edges, const Quad2& a, const Quad2& b) {
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const Vec2 e = edges[(i + 1) % edges.size()] - edges[i];
    const Vec2 axis{-e.y, e.x};
    // A zero-length edge has no normal; both shadows would collapse to 0 and the test below would
    // call any pair apart.
    if (axis.x == 0 && axis.y == 0) continue;
    float aMin = INFINITY, aMax = -INFINITY, bMin = INFINITY, bMax = -INFINITY;
    for (const Vec2& p : a) {
      const float d = p.x * axis.x + p.y * axis.y;
      aMin = std::min(aMin, d);
      aMax = std::max(aMax, d);
    }
    for (const Vec2& p : b) {
      const float d = p.x * axis.x + p.y * axis.y;
      bMin = std::min(bMin, d);
      bMax = std::max(bMax, d);
    }
    // Outlines that merely touch count as apart: shadows 0 to 1 and 1 to 2 do not overlap. The
    // axis needs no normalising, since both shadows are scaled alike.
    if (aMax <= bMin || bMax <= aMin) return true;
  }
  return false;
}

}  // namespace

// Both sets of edge normals are needed, as quads at different angles may be separated only along
// an axis of one of them.
bool QuadsOverlap(const Quad2& a, const Quad2& b) {
  return !SeparatedAlongEdgesOf(a, a, b) && !SeparatedAlongEdgesOf(b, a, b);
}

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

/// Four corners of a convex outline in world units, in order around it.
using Quad2 = std::array<Vec2, 4>;

/// A 2D area attached to an object, in the object's local units, following its transform. A
/// collider takes part in point queries and trigger contacts only while it is enabled and its
/// object is shown.
class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;  // local units

  /// Whether the world point lies inside.
  virtual bool OverlapPoint(Vec2 worldPoint) const = 0;
  /// The outline used for overlaps between colliders.
  virtual Quad2 WorldQuad() const = 0;
  Rect WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// A world point in the object's local units (x, y).
  Vec2 ToLocal(Vec2 worldPoint) const;
  Quad2 ToWorld(const Rect& local) const;
};

/// A rectangle of `size` centred on `offset`. Activities resize it at run time, often to their
/// rect transform's rect.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

  bool OverlapPoint(Vec2 worldPoint) const override;
  Quad2 WorldQuad() const override;
  Rect LocalRect() const { return {offset.x - size.x / 2, offset.y - size.y / 2, size.x, size.y}; }
};

/// The opaque pixels of a sprite: a point hits only where the sprite's alpha reaches
/// `minAlpha`, so a picture part is picked by its painted shape and not by its box. Overlaps
/// with other colliders use the box around the opaque pixels.
class ShapeCollider2D : public Collider2D {
 public:
  SpritePtr sprite;
  /// The local rectangle the sprite covers (a UI image's rect); empty: the sprite's own
  /// bounds, as a sprite renderer draws it.
  Rect area;
  std::uint8_t minAlpha = 128;

  bool OverlapPoint(Vec2 worldPoint) const override;
  Quad2 WorldQuad() const override;

 private:
  Rect CoveredRect() const;
  /// Maps a local point of CoveredRect() into the sprite's own bounds.
  Vec2 ToSpriteLocal(Vec2 local) const;
  /// The local box of the opaque pixels (cached per sprite and texture version).
  Rect OpaqueLocalRect() const;

  mutable Rect _cachedRegion;  // sprite region the cache was made for
  mutable std::uint64_t _cachedTexture = 0;
  mutable std::uint32_t _cachedVersion = 0;
  mutable std::uint8_t _cachedAlpha = 0;
  mutable Rect _cachedOpaque;  // fractions of the sprite's bounds, origin bottom-left
};

/// The colliders that take part now, in the order they were enabled. A run-state of the World.
struct ColliderRegistry {
  std::vector<Collider2D*> live;
};

/// Whether two convex outlines share area (touching edges do not count).
bool QuadsOverlap(const Quad2& a, const Quad2& b);

}  // namespace engine

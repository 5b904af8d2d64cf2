#pragma once

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a sprite at its object: the sprite's local rectangle (pivot at the object's origin)
/// through the object's full transform, so a turn about x or y reads as a squeeze.
class SpriteRenderer : public Renderer {
 public:
  SpritePtr sprite;  // none: draws nothing
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  /// The four corners in target pixels (top-left, top-right, bottom-right, bottom-left).
  void Corners(const Affine& worldToTarget, Vec2 out[4]) const;
  /// The sprite's world-space axis-aligned bounds; empty without a sprite.
  Rect WorldBounds() const;

  void Draw(DrawContext& context) const override;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// A region of a texture placed in the world: 100 pixels make one world unit by default.
struct Sprite {
  std::string name;
  TexturePtr texture;
  Rect rect;               // region of the texture in pixels, origin at the texture's top-left
  Vec2 pivot{0.5f, 0.5f};  // 0..1 from the region's bottom-left
  float pixelsPerUnit = 100;
  float border[4] = {0, 0, 0, 0};  // 9-slice borders in pixels: left, bottom, right, top

  /// Size in world units.
  Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  /// The sprite's rectangle in its own local space (units), pivot at the origin.
  Rect localBounds() const {
    const Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
  }
  /// Alpha (0..255) at a point of localBounds(), 0 outside.
  std::uint8_t AlphaAtLocal(Vec2 local) const;

  /// The whole texture as one sprite.
  static std::shared_ptr<Sprite> FromTexture(TexturePtr texture, float pixelsPerUnit = 100,
                                             Vec2 pivot = {0.5f, 0.5f});
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine

#pragma once

#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace game {

/// The world corners of the main camera's view, at the camera's plane.
class CameraUtilities {
 public:
  static engine::Vec3 GetBottomLeftCorner();
  static engine::Vec3 GetTopRightCorner();
};

/// Scale factors of the screen against the 1280 x 768 reference: `scale` keeps a whole
/// reference-sized thing on the screen, `fullScale` covers the screen with it.
class Scale2DUtility {
 public:
  static constexpr engine::Vec2 REFERENCE{1280, 768};

  static float scale();
  static float fullScale();
  /// Multiplies the object's local scale by `fullScale` (fullScreen) or by `scale`.
  static void ScaleObject(engine::Transform& object, bool fullScreen);
  /// Grows a sprite evenly until it spans the main camera's view width; one already as wide
  /// keeps its size. Its shape is kept on every screen, so a hill or a cloud never looks pulled
  /// wide on an ultra-wide screen nor squeezed on a portrait one.
  static void CoverViewWidth(engine::Transform& sprite);
};

}  // namespace game

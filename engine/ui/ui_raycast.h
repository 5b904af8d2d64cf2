#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class Transform;
class World;

/// Every UI graphic with raycastTarget under a screen point, topmost first: overlay canvases
/// above camera and world canvases, then higher sorting order, then nearer canvas, then the
/// graphic drawn later within its canvas. Scroll view masks cut off what they hide.
std::vector<RaycastResult> RaycastUi(World& world, Vec2 screenPoint);

/// Screen points (pixels, origin top-left, y down) and UI rects. `camera` is the canvas's
/// camera, none for an overlay canvas.
struct RectTransformUtility {
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                 const Camera* camera, Vec3& worldPoint);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                 const Camera* camera, Vec2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                           const Camera* camera);
  static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 worldPoint);
  /// The world point under a screen point at the depth of a UI object, through the camera of
  /// its canvas: where a dragged object goes to stay under the finger. False outside a canvas.
  static bool ScreenPointToWorldPointAtObject(const Transform& object, Vec2 screenPoint,
                                              Vec3& worldPoint);
};

}  // namespace engine

#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
}

namespace game::drawing {

/// Zooms the drawing camera between two orthographic sizes: a pinch with two fingers and the
/// mouse wheel while the pointer is over the draw area, and the zoom buttons while held. Input
/// changes the wanted size; the camera eases towards it after every frame's updates.
class CameraZoom : public engine::Component {
 public:
  engine::Ref<engine::Camera> targetCamera;
  engine::Vec2 cameraScope{2, 5};  // smallest and largest orthographic size
  float speed = 5;                 // how fast the camera's size follows the wanted size
  bool enableWheelZoom = true;
  /// Set by the drawing screen; unset means the pointer is always over the draw area and the
  /// hand tool is never chosen.
  std::function<bool()> pointerInDrawArea;
  std::function<bool()> handToolActive;

  // The pinch under way, in screen pixels.
  engine::Vec2 firstTouchPosition, secondTouchPosition;
  bool twoTouchesOrMoreDetected = false;
  float currentDistance = 0, initialDistance = 0, offset = 0;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  /// Change the world's wanted size at the given zoom speed for this frame.
  static void ZoomIn(engine::World& world, float value);
  static void ZoomOut(engine::World& world, float value);
  /// The wanted size goes back to the start size; the camera eases back.
  static void ResetZoom(engine::World& world);

  // Bound to the zoom buttons' press and release. A press zooms one visible step at once and
  // holding zooms on. Zooming with a button stops panning while it is held, so the view does
  // not slide under the child's other finger.
  void OnZoomInPress();
  void OnZoomInPressRelease();
  void OnZoomOutPress();
  void OnZoomOutPressRelease();

  void OnScreenTouches();
  void LerpToSize();

 private:
  bool HandTool() const { return handToolActive && handToolActive(); }
};

}  // namespace game::drawing

#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/drawing/camera/camera_rules.h"

namespace engine {
class Camera;
}

namespace game::drawing {

/// Pans the drawing camera: one finger with the hand tool, or the right mouse button on a
/// desktop, within bounds that grow as the view is zoomed in. The picture follows the finger;
/// a released flick glides on at half speed.
class CameraDrag : public engine::Component {
 public:
  engine::Ref<engine::Camera> targetCamera;
  float speed = 10;  // follow speed; a release glides at half of it
  /// Set by the drawing screen; unset means the pointer is always over the draw area and the
  /// hand tool is never chosen.
  std::function<bool()> pointerInDrawArea;
  std::function<bool()> handToolActive;

  // The drag, in the camera's scale.
  engine::Vec3 currentTouchPosition, previousTouchPosition, firstTouchPosition;
  engine::Vec3 offset;  // first touch minus the camera position at the touch
  engine::Vec2 xClamp, yClamp;
  float initialOrthographicSize = 0;
  bool rightClickBegan = false;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void TouchBegan(engine::Vec2 screenTouchPosition);
  void TouchMoved(engine::Vec2 screenTouchPosition);
  void TouchRelease();
  void OnSceeenTouch();
  void LerpToTouchPosition();
  engine::Vec3 GetTargetPosition() const { return _targetCameraPosition; }

 private:
  engine::Vec3 ToCameraScale(engine::Vec2 screen) const;
  void HandleMouse(bool overDrawArea);
  void HandleTouch(bool overDrawArea);
  bool HandTool() const { return handToolActive && handToolActive(); }

  float _maxSpeed = 10;
  engine::Vec3 _targetCameraPosition;
};

}  // namespace game::drawing

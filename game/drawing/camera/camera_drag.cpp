#include "game/drawing/camera/camera_drag.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "game/drawing/camera/camera_flags.h"

namespace game::drawing {

namespace {

CameraFlags& Flags(const engine::Component& camera) {
  return CameraFlags::Of(camera.world());
}

}  // namespace

void CameraDrag::Start() {
  CameraFlags& flags = Flags(*this);
  flags.panRunning = flags.touchBegan = flags.isCameraDraging = false;
  rightClickBegan = false;
  _maxSpeed = speed;
  if (targetCamera) initialOrthographicSize = targetCamera->orthographicSize;
}

void CameraDrag::Update() {
  const bool over = !pointerInDrawArea || pointerInDrawArea();
  if (engine::Input::isTouchMode())
    HandleTouch(over);
  else
    HandleMouse(over);
}

// Drags begin only over the draw area, but one under way is released wherever the button goes
// up, so a drag that ends outside the area never leaves the view stuck to the pointer.
void CameraDrag::HandleMouse(bool overDrawArea) {
  CameraFlags& flags = Flags(*this);
  const engine::Vec2 mouse = engine::Input::mousePosition();
  if (overDrawArea && engine::Input::GetMouseButtonDown(1)) {
    flags.panRunning = true;
    rightClickBegan = true;
    TouchBegan(mouse);
  }
  if (!flags.panRunning) return;
  if (overDrawArea && engine::Input::GetMouseButtonDown(0)) {
    TouchBegan(mouse);
  } else if (engine::Input::GetMouseButtonUp(0) || engine::Input::GetMouseButtonUp(1)) {
    if (rightClickBegan) {
      TouchRelease();
      if (!HandTool()) flags.panRunning = false;
    } else if (flags.touchBegan) {
      TouchRelease();
    }
  }
  if (flags.touchBegan || rightClickBegan) TouchMoved(mouse);
}

void CameraDrag::HandleTouch(bool overDrawArea) {
  if (Flags(*this).panRunning && (overDrawArea || Flags(*this).touchBegan)) OnSceeenTouch();
}

void CameraDrag::OnSceeenTouch() {
  CameraFlags& flags = Flags(*this);
  if (engine::Input::touchCount() != 1 || flags.isCameraZooming) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      TouchBegan(touch.position);
      break;
    case engine::TouchPhase::Moved:
      // After a pinch (or a finger that came in from outside the area) the drag begins anew
      // where the finger is, so the view does not jump.
      if (flags.zoomStartedBefore || !flags.touchBegan) {
        flags.zoomStartedBefore = false;
        TouchBegan(touch.position);
      } else {
        TouchMoved(touch.position);
      }
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
      if (flags.touchBegan && !flags.zoomStartedBefore) TouchRelease();
      break;
    case engine::TouchPhase::Stationary:
      break;
  }
}

engine::Vec3 CameraDrag::ToCameraScale(engine::Vec2 screen) const {
  if (!targetCamera || targetCamera->orthographicSize == 0) return {};
  // In the panned camera's own scale around its view's centre, so the picture keeps up with
  // the finger wherever the view is laid on the screen.
  const engine::Rect view = targetCamera->ViewRect();
  const float pixelsPerUnit = view.height / (2 * targetCamera->orthographicSize);
  if (pixelsPerUnit <= 0) return {};
  const engine::Vec2 centre = view.center();
  return {(screen.x - centre.x) / pixelsPerUnit, (centre.y - screen.y) / pixelsPerUnit, 0};
}

void CameraDrag::TouchBegan(engine::Vec2 screenTouchPosition) {
  Flags(*this).touchBegan = true;
  speed = _maxSpeed;
  _targetCameraPosition = targetCamera ? targetCamera->transform().position() : engine::Vec3{};
  currentTouchPosition = previousTouchPosition = firstTouchPosition =
      ToCameraScale(screenTouchPosition);
  offset = firstTouchPosition - _targetCameraPosition;
}

void CameraDrag::TouchMoved(engine::Vec2 screenTouchPosition) {
  Flags(*this).isCameraDraging = true;
  previousTouchPosition = currentTouchPosition;
  currentTouchPosition = ToCameraScale(screenTouchPosition);
}

void CameraDrag::TouchRelease() {
  speed = _maxSpeed * 0.5f;
  currentTouchPosition = ThrownOn(currentTouchPosition, previousTouchPosition);
  CameraFlags& flags = Flags(*this);
  flags.isCameraDraging = flags.touchBegan = false;
  rightClickBegan = false;
}

void CameraDrag::LateUpdate() {
  if (!targetCamera) return;
  const float aspect = targetCamera->orthographicSize != 0
                           ? targetCamera->HalfWidth() / targetCamera->orthographicSize
                           : 1.0f;
  const PanBounds bounds =
      BoundsFor(initialOrthographicSize, Flags(*this).currentOrthographicSize, aspect);
  xClamp = bounds.xClamp;
  yClamp = bounds.yClamp;
  LerpToTouchPosition();
}

void CameraDrag::LerpToTouchPosition() {
  engine::Transform& camera = targetCamera->transform();
  const engine::Vec3 c = camera.position();
  const float factor = FollowFactor(speed, world().clock().deltaTime);
  DragAxis x{firstTouchPosition.x, currentTouchPosition.x, offset.x};
  DragAxis y{firstTouchPosition.y, currentTouchPosition.y, offset.y};
  const float followedX = FollowDrag(c.x, x, xClamp, factor);
  const float followedY = FollowDrag(c.y, y, yClamp, factor);
  const engine::Vec2 rest{DragRest(x, xClamp), DragRest(y, yClamp)};
  _targetCameraPosition = {SnappedAtRest(followedX, rest.x), SnappedAtRest(followedY, rest.y), c.z};
  firstTouchPosition.x = x.first;
  offset.x = x.offset;
  firstTouchPosition.y = y.first;
  offset.y = y.offset;
  camera.SetPosition(_targetCameraPosition);
  // A flick glides on after the finger has gone, with nothing else asking for frames.
  if (_targetCameraPosition.x != rest.x || _targetCameraPosition.y != rest.y)
    gameObject().world().frames().RequestFrame();
}

}  // namespace game::drawing

#include "game/drawing/camera/camera_zoom.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "game/drawing/camera/camera_flags.h"
#include "game/drawing/camera/camera_rules.h"

namespace game::drawing {

namespace {

CameraFlags& Flags(const engine::Component& camera) {
  return CameraFlags::Of(camera.world());
}

}  // namespace

void CameraZoom::Start() {
  CameraFlags& flags = Flags(*this);
  flags.zoomRunning = true;
  flags.zoomInPress = flags.zoomOutPress = false;
  flags.zoomStartedBefore = flags.isCameraZooming = false;
  const float size = targetCamera ? targetCamera->orthographicSize : cameraScope.y;
  flags.currentOrthographicSize = flags.initialOrthographicSize = size;
}

void CameraZoom::Update() {
  if (!Flags(*this).zoomRunning || (pointerInDrawArea && !pointerInDrawArea())) return;
  OnScreenTouches();
  if (!enableWheelZoom) return;
  const float wheel = engine::Input::mouseScrollDelta().y;
  if (wheel > 0)
    ZoomIn(world(), kWheelZoomSpeed);
  else if (wheel < 0)
    ZoomOut(world(), kWheelZoomSpeed);
}

void CameraZoom::OnScreenTouches() {
  CameraFlags& flags = Flags(*this);
  if (engine::Input::touchCount() < 2) {
    twoTouchesOrMoreDetected = false;
    flags.isCameraZooming = false;
    return;
  }
  flags.zoomStartedBefore = true;
  flags.isCameraZooming = true;
  firstTouchPosition = engine::Input::GetTouch(0).position;
  secondTouchPosition = engine::Input::GetTouch(1).position;
  currentDistance = engine::Vec2::Distance(firstTouchPosition, secondTouchPosition);
  if (!twoTouchesOrMoreDetected) {
    twoTouchesOrMoreDetected = true;
    initialDistance = currentDistance;
  }
  offset = initialDistance - currentDistance;
  if (offset != 0) {
    flags.currentOrthographicSize += PinchSizeChange(initialDistance, currentDistance);
    initialDistance = currentDistance;
  }
}

void CameraZoom::LateUpdate() {
  LerpToSize();
  const CameraFlags& flags = Flags(*this);
  if (flags.zoomInPress)
    ZoomIn(world(), kButtonZoomSpeed);
  else if (flags.zoomOutPress)
    ZoomOut(world(), kButtonZoomSpeed);
}

void CameraZoom::LerpToSize() {
  CameraFlags& flags = Flags(*this);
  flags.currentOrthographicSize =
      std::clamp(flags.currentOrthographicSize, cameraScope.x, cameraScope.y);
  if (!targetCamera) return;
  const float wanted = flags.currentOrthographicSize;
  float& size = targetCamera->orthographicSize;
  size = SnappedAtRest(engine::Lerp(size, wanted, FollowFactor(speed, world().clock().deltaTime)),
                       wanted);
  // The camera eases on after a wheel turn or a reset, long after the input that caused it.
  if (size != wanted) gameObject().world().frames().RequestFrame();
}

void CameraZoom::ZoomIn(engine::World& world, float value) {
  CameraFlags& flags = CameraFlags::Of(world);
  flags.currentOrthographicSize =
      ZoomedIn(flags.currentOrthographicSize, value, world.clock().deltaTime);
}

void CameraZoom::ZoomOut(engine::World& world, float value) {
  ZoomIn(world, -value);
}

void CameraZoom::ResetZoom(engine::World& world) {
  CameraFlags& flags = CameraFlags::Of(world);
  flags.currentOrthographicSize = flags.initialOrthographicSize;
}

void CameraZoom::OnZoomInPress() {
  Flags(*this).zoomInPress = true;
  Flags(*this).currentOrthographicSize -= kZoomButtonStep;
  if (HandTool()) Flags(*this).panRunning = false;
}

void CameraZoom::OnZoomInPressRelease() {
  Flags(*this).zoomInPress = false;
  if (HandTool()) Flags(*this).panRunning = true;
}

void CameraZoom::OnZoomOutPress() {
  Flags(*this).zoomOutPress = true;
  Flags(*this).currentOrthographicSize += kZoomButtonStep;
  Flags(*this).panRunning = false;
}

void CameraZoom::OnZoomOutPressRelease() {
  Flags(*this).zoomOutPress = false;
  if (HandTool()) Flags(*this).panRunning = true;
}

}  // namespace game::drawing

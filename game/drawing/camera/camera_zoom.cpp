#include "game/drawing/camera/camera_zoom.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "game/drawing/camera/camera_flags.h"
#include "game/drawing/camera/camera_rules.h"

namespace game::drawing {

namespace {

CameraFlags& Flags() {
  return CameraFlags::Of(engine::World::Current());
}

}  // namespace

void CameraZoom::Start() {
  CameraFlags& flags = Flags();
  flags.zoomRunning = true;
  flags.zoomInPress = flags.zoomOutPress = false;
  flags.zoomStartedBefore = flags.isCameraZooming = false;
  const float size = targetCamera ? targetCamera->orthographicSize : cameraScope.y;
  flags.currentOrthographicSize = flags.initialOrthographicSize = size;
}

void CameraZoom::Update() {
  if (!Flags().zoomRunning || (pointerInDrawArea && !pointerInDrawArea())) return;
  OnScreenTouches();
  if (!enableWheelZoom) return;
  const float wheel = engine::Input::mouseScrollDelta().y;
  if (wheel > 0)
    ZoomIn(kWheelZoomSpeed);
  else if (wheel < 0)
    ZoomOut(kWheelZoomSpeed);
}

void CameraZoom::OnScreenTouches() {
  CameraFlags& flags = Flags();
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
  const CameraFlags& flags = Flags();
  if (flags.zoomInPress)
    ZoomIn(kButtonZoomSpeed);
  else if (flags.zoomOutPress)
    ZoomOut(kButtonZoomSpeed);
}

void CameraZoom::LerpToSize() {
  CameraFlags& flags = Flags();
  flags.currentOrthographicSize =
      std::clamp(flags.currentOrthographicSize, cameraScope.x, cameraScope.y);
  if (!targetCamera) return;
  const float wanted = flags.currentOrthographicSize;
  float& size = targetCamera->orthographicSize;
  size = SnappedAtRest(engine::Lerp(size, wanted, FollowFactor(speed, engine::Time::deltaTime())),
                       wanted);
  // The camera eases on after a wheel turn or a reset, long after the input that caused it.
  if (size != wanted) gameObject().world().frames().RequestFrame();
}

void CameraZoom::ZoomIn(float value) {
  CameraFlags& flags = Flags();
  flags.currentOrthographicSize =
      ZoomedIn(flags.currentOrthographicSize, value, engine::Time::deltaTime());
}

void CameraZoom::ZoomOut(float value) {
  ZoomIn(-value);
}

void CameraZoom::ResetZoom() {
  CameraFlags& flags = Flags();
  flags.currentOrthographicSize = flags.initialOrthographicSize;
}

void CameraZoom::OnZoomInPress() {
  Flags().zoomInPress = true;
  Flags().currentOrthographicSize -= kZoomButtonStep;
  if (HandTool()) Flags().panRunning = false;
}

void CameraZoom::OnZoomInPressRelease() {
  Flags().zoomInPress = false;
  if (HandTool()) Flags().panRunning = true;
}

void CameraZoom::OnZoomOutPress() {
  Flags().zoomOutPress = true;
  Flags().currentOrthographicSize += kZoomButtonStep;
  Flags().panRunning = false;
}

void CameraZoom::OnZoomOutPressRelease() {
  Flags().zoomOutPress = false;
  if (HandTool()) Flags().panRunning = true;
}

}  // namespace game::drawing

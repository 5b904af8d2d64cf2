#include "game/drawing/camera/cursor_zoom_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/drawing/camera/camera_rules.h"

namespace game::drawing {

namespace {

engine::Camera* CameraOf(const engine::World& world, const char* name) {
  engine::GameObject* holder = world.Find(name);
  return holder ? holder->GetComponent<engine::Camera>() : nullptr;
}

}  // namespace

void CursorZoomCamera::Start() {
  if (!cursor) cursor = world().Find("Cursor");
  if (!middleCam) middleCam = CameraOf(world(), "MiddleCamera");
  if (!mainCam) mainCam = engine::Camera::main(world());
}

void CursorZoomCamera::Update() {
  const bool shown = showWhile && showWhile();
  if (output && output->activeSelf() != shown) output->SetActive(shown);
  if (auto* camera = gameObject().GetComponent<engine::Camera>()) camera->SetEnabled(shown);
  if (!cursor || !middleCam || !mainCam) return;
  // What lies under the cursor on the screen, in the middle camera's (zoomed, framed) view.
  const engine::Vec3 screen = mainCam->WorldToScreenPoint(cursor->transform().position());
  const engine::Vec2 target = middleCam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
  const engine::Vec3 at = transform().position();
  transform().SetPosition({GetValue(at.x, target.x), GetValue(at.y, target.y), at.z});
}

float CursorZoomCamera::GetValue(float currentValue, float targetValue) const {
  return engine::Lerp(currentValue, targetValue, FollowFactor(speed, world().clock().deltaTime));
}

}  // namespace game::drawing

#include "game/effects/screen_geometry.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace game {

namespace {

// The viewport point (0..1, y up) of the main camera in the world.
engine::Vec3 ViewportToWorld(float x, float y) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return {};
  const engine::Vec2 size = camera->TargetSize();
  // Screen y runs downwards, hence the flip: on a 1280 x 768 target, viewport (0, 0) is pixel (0,
  // 768).
  return camera->ScreenToWorldPoint({x * size.x, (1 - y) * size.y, 0});
}

// A 1920 x 768 screen gives 1.5 and 1, so scale is 1 and fullScale 1.5.
engine::Vec2 Ratios() {
  const engine::Vec2 screen = engine::Screen::Size();
  return {screen.x / Scale2DUtility::REFERENCE.x, screen.y / Scale2DUtility::REFERENCE.y};
}

}  // namespace

engine::Vec3 CameraUtilities::GetBottomLeftCorner() {
  return ViewportToWorld(0, 0);
}
engine::Vec3 CameraUtilities::GetTopRightCorner() {
  return ViewportToWorld(1, 1);
}

// Read from the screen at each use rather than once: a window can change its size.
float Scale2DUtility::scale() {
  const engine::Vec2 r = Ratios();
  return std::min(r.x, r.y);
}

float Scale2DUtility::fullScale() {
  const engine::Vec2 r = Ratios();
  return std::max(r.x, r.y);
}

void Scale2DUtility::ScaleObject(engine::Transform& object, bool fullScreen) {
  const float f = fullScreen ? fullScale() : scale();
  // Builds on the current scale, so repeated calls compound: 1.5 applied twice gives 2.25.
  object.localScale = {object.localScale.x * f, object.localScale.y * f, object.localScale.z * f};
}

void Scale2DUtility::CoverViewWidth(engine::Transform& sprite) {
  const engine::Camera* camera = engine::Camera::main(sprite.gameObject().world());
  const auto* renderer = sprite.gameObject().GetComponent<engine::SpriteRenderer>();
  if (!camera || !renderer || !renderer->sprite) return;
  const float width = renderer->sprite->size().x * sprite.localScale.x;
  if (width <= 0) return;
  const float f = 2 * camera->HalfWidth() / width;
  if (f <= 1) return;
  sprite.localScale.x *= f;
  sprite.localScale.y *= f;
}

}  // namespace game

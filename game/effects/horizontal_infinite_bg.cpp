#include "game/effects/horizontal_infinite_bg.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/scenery_pace.h"
#include "game/effects/screen_geometry.h"

namespace game {

float HorizontalInfiniteBg::Width(const engine::GameObject& copy) {
  const auto* renderer = copy.GetComponent<engine::SpriteRenderer>();
  if (!renderer || !renderer->sprite) return 0;
  return renderer->sprite->size().x * copy.transform().localScale.x;
}

void HorizontalInfiniteBg::Start() {
  _distance = 0;
  _speed = alwaysMoving ? alwaysMovingSpeedNormal : 0;
  engine::GameObject* left = bg0.Get();
  engine::GameObject* right = bg1.Get();
  if (!left || !right) return;
  Scale2DUtility::StrechSpriteHorizontally(left->transform(), false);
  Scale2DUtility::StrechSpriteHorizontally(right->transform(), false);
  _bottomLeftCorner = CameraUtilities::GetBottomLeftCorner();
  _topRightCorner = CameraUtilities::GetTopRightCorner();
  const float y = yPosition ? yPosition->y : _topRightCorner.y;
  left->transform().SetPosition({_bottomLeftCorner.x, y, left->transform().position().z});
  right->transform().SetPosition(
      {_bottomLeftCorner.x + Width(*left), y, right->transform().position().z});
}

void HorizontalInfiniteBg::MoveLeft(float distance, float speed) {
  _speed = speed;
  _distance += distance;
}

void HorizontalInfiniteBg::Update() {
  if (!isRunning) return;
  if (isFast) _speed = alwaysMovingSpeedFast;
  if (_distance <= 0 && !alwaysMoving) return;
  engine::GameObject* left = bg0.Get();
  engine::GameObject* right = bg1.Get();
  if (!left || !right) return;
  if (_distance > 0)
    world().frames().RequestFrame();
  else
    WakeForScenery(world());
  const float step = _speed * world().clock().deltaTime * SCENERY_FRAMES_PER_SECOND;
  for (engine::GameObject* copy : {left, right}) {
    engine::Vec3 at = copy->transform().position();
    at.x -= step;
    copy->transform().SetPosition(at);
  }
  // Only a glide counts down: the drift of an always-moving band must not eat into a glide
  // asked for later.
  if (_distance > 0) _distance -= step;
  if (_bottomLeftCorner.x > left->transform().position().x + Width(*left)) {
    const engine::Vec3 at = left->transform().position();
    left->transform().SetPosition({right->transform().position().x + Width(*right), at.y, at.z});
    std::swap(bg0, bg1);
    if (switchedBG) switchedBG();
  }
}

}  // namespace game

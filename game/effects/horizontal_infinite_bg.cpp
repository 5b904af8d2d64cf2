#include "game/effects/horizontal_infinite_bg.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/screen_geometry.h"

namespace game {

float HorizontalInfiniteBg::Width(const engine::GameObject& copy) {
  const auto* renderer = copy.GetComponent<engine::SpriteRenderer>();
  if (!renderer || !renderer->sprite) return 0;
  return renderer->sprite->size().x * copy.transform().localScale.x;
}

float HorizontalInfiniteBg::LeftEdge(const engine::GameObject& copy) {
  const auto* renderer = copy.GetComponent<engine::SpriteRenderer>();
  const float pivot = renderer && renderer->sprite ? renderer->sprite->pivot.x : 0;
  return copy.transform().position().x - pivot * Width(copy);
}

void HorizontalInfiniteBg::PutLeftEdge(engine::GameObject& copy, float x, float y) {
  const float shift = x - LeftEdge(copy);
  const engine::Vec3 at = copy.transform().position();
  copy.transform().SetPosition({at.x + shift, y, at.z});
}

void HorizontalInfiniteBg::Start() {
  _distance = 0;
  _speed = alwaysMoving ? alwaysMovingSpeedNormal : 0;
  engine::GameObject* left = bg0.Get();
  engine::GameObject* right = bg1.Get();
  if (!left || !right) return;
  // Two copies side by side cover the view as long as each is at least as wide as it.
  Scale2DUtility::CoverViewWidth(left->transform());
  Scale2DUtility::CoverViewWidth(right->transform());
  _bottomLeftCorner = CameraUtilities::GetBottomLeftCorner();
  _topRightCorner = CameraUtilities::GetTopRightCorner();
  // The copies are placed by their left edges, whatever their pivots: the left one starts at
  // the view's left edge and the right one where it ends.
  const float y = yPosition ? yPosition->y : _topRightCorner.y;
  PutLeftEdge(*left, _bottomLeftCorner.x, y);
  PutLeftEdge(*right, _bottomLeftCorner.x + Width(*left), y);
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
  const float step = _speed * world().clock().deltaTime * SCENERY_FRAMES_PER_SECOND;
  for (engine::GameObject* copy : {left, right}) {
    engine::Vec3 at = copy->transform().position();
    at.x -= step;
    copy->transform().SetPosition(at);
  }
  _distance -= step;
  // Once the left copy is wholly past the view's left edge it moves on behind the right one.
  if (_bottomLeftCorner.x > LeftEdge(*left) + Width(*left)) {
    PutLeftEdge(*left, LeftEdge(*right) + Width(*right), left->transform().position().y);
    std::swap(bg0, bg1);
    if (switchedBG) switchedBG();
  }
}

}  // namespace game

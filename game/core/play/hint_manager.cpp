#include "game/core/play/hint_manager.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/services/ads/ad_cover.h"

namespace game {

namespace {
constexpr engine::Vec3 PULSE_SCALE{0.8f, 0.8f, 0.8f};
constexpr float PULSE_SECONDS = 0.5f;
}  // namespace

void HintManager::PlayClickHint(engine::Vec2 position) {
  StopHint();
  engine::Image* hand = handImage.Get();
  if (!hand) return;
  SetSortingOrder(_maxZSortingOrder);
  PlaceHand(position);
  _handTweenDesc =
      engine::Tween::Scale(*hand, PULSE_SCALE, PULSE_SECONDS).PingPong(engine::REPEAT_FOREVER);
  HoldWhileCovered();
}

void HintManager::PlayMoveHint(engine::Vec2 startPosition, engine::Vec2 endPosition,
                               float tweenTime) {
  StopHint();
  engine::Image* hand = handImage.Get();
  if (!hand) return;
  SetSortingOrder(_maxZSortingOrder);
  PlaceHand(startPosition);
  const engine::Vec3 end{endPosition.x, endPosition.y, hand->transform().position().z};
  _handTweenDesc = engine::Tween::Move(*hand, end, tweenTime).Repeat(engine::REPEAT_FOREVER);
  HoldWhileCovered();
}

void HintManager::StopHint() {
  SetSortingOrder(HIDDEN_SORTING_ORDER);
  if (engine::Image* hand = handImage.Get()) {
    engine::Tween::Cancel(*hand);
    hand->transform().localScale = {1, 1, 1};
  }
  _handTweenDesc = {};
}

void HintManager::PauseHint() {
  _pausedByDialog = true;
  SetSortingOrder(HIDDEN_SORTING_ORDER);
  if (_handTweenDesc) engine::Tween::Pause(_handTweenDesc);
}

void HintManager::ResumeHint() {
  _pausedByDialog = false;
  if (!_handTweenDesc) return;
  SetSortingOrder(_maxZSortingOrder);
  engine::Tween::Resume(_handTweenDesc);
}

void HintManager::Update() {
  HoldWhileCovered();
  const bool covered = AdCoversScreen(world());
  if (_underCard && !covered && _handTweenDesc && !_pausedByDialog)
    engine::Tween::Resume(_handTweenDesc);
  _underCard = covered;
}

void HintManager::HoldWhileCovered() const {
  // The card's canvas lies above the hand; only its motion has to wait.
  if (_handTweenDesc && AdCoversScreen(world())) engine::Tween::Pause(_handTweenDesc);
}

bool HintManager::IsPlaying() const {
  return static_cast<bool>(_handTweenDesc);
}

void HintManager::SetSortingOrder(int order) const {
  if (engine::Canvas* c = canvas.Get()) c->sortingOrder = order;
}

void HintManager::PlaceHand(engine::Vec2 position) const {
  engine::Transform& hand = handImage->transform();
  hand.SetPosition({position.x, position.y, hand.position().z});
}

}  // namespace game

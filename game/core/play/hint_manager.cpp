#include "game/core/play/hint_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/services/ads/ad_cover.h"

namespace game {

namespace {
constexpr engine::Vec3 PULSE_SCALE{0.8f, 0.8f, 0.8f};
constexpr float PULSE_SECONDS = 0.5f;
}  // namespace

HintManager* HintManager::Find(const engine::World& world) {
  engine::GameObject* holder = world.FindWithTag(TAG);
  return holder ? holder->GetComponent<HintManager>() : nullptr;
}

void HintManager::PlayClickHint(engine::Vec2 position) {
  StopHint();
  engine::Image* hand = handImage.Get();
  if (!hand) return;
  SetSortingOrder(_maxZSortingOrder);
  TurnHandToFit({position});
  position = KeptOnScreen(position);
  PlaceHand(position);
  _handTweenDesc =
      engine::Tween::Scale(*hand, PULSE_SCALE, PULSE_SECONDS).PingPong(engine::REPEAT_FOREVER);
  HoldWhileCovered();
  _target = Target{position, position, false};
}

void HintManager::PlayMoveHint(engine::Vec2 startPosition, engine::Vec2 endPosition,
                               float tweenTime) {
  StopHint();
  engine::Image* hand = handImage.Get();
  if (!hand) return;
  SetSortingOrder(_maxZSortingOrder);
  TurnHandToFit({startPosition, endPosition});
  startPosition = KeptOnScreen(startPosition);
  endPosition = KeptOnScreen(endPosition);
  PlaceHand(startPosition);
  const engine::Vec3 end{endPosition.x, endPosition.y, hand->transform().position().z};
  _handTweenDesc = engine::Tween::Move(*hand, end, tweenTime).Repeat(engine::REPEAT_FOREVER);
  HoldWhileCovered();
  _target = Target{startPosition, endPosition, true};
}

void HintManager::StopHint() {
  SetSortingOrder(HIDDEN_SORTING_ORDER);
  if (engine::Image* hand = handImage.Get()) {
    engine::Tween::Cancel(*hand);
    hand->transform().localScale = {1, 1, 1};
  }
  _handTweenDesc = {};
  _target.reset();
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
  const bool covered = AdCoversScreen(world());
  if (_handTweenDesc && covered)
    engine::Tween::Pause(_handTweenDesc);  // the card's canvas lies above the hand
  else if (_handTweenDesc && _underCard && !_pausedByDialog)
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

std::pair<engine::Vec2, engine::Vec2> HintManager::HandBounds(engine::Vec2 position) const {
  const engine::Canvas* c = canvas.Get();
  const engine::RectTransform* rect = engine::RectOf(handImage->gameObject());
  // The hand's corners around its fingertip on the screen (at full size: StopHint has just
  // undone any pulse) are the same wherever it stands, as the canvas only moves and scales it.
  const engine::Transform& hand = handImage->transform();
  const float z = hand.position().z;
  const engine::Vec2 fingertip = c->WorldToScreenPoint(hand.position());
  const engine::Vec2 at = c->WorldToScreenPoint({position.x, position.y, z});
  const engine::Rect local = rect->rect();
  engine::Vec2 low{at}, high{at};
  for (const engine::Vec2 corner : {engine::Vec2{local.x, local.y},
                                    {local.xMax(), local.y},
                                    {local.x, local.yMax()},
                                    {local.xMax(), local.yMax()}}) {
    const engine::Vec2 drawn = c->WorldToScreenPoint(hand.TransformPoint({corner.x, corner.y, 0}));
    const engine::Vec2 there = at + (drawn - fingertip);
    low = {std::min(low.x, there.x), std::min(low.y, there.y)};
    high = {std::max(high.x, there.x), std::max(high.y, there.y)};
  }
  return {low, high};
}

void HintManager::TurnHandToFit(std::initializer_list<engine::Vec2> points) const {
  if (!canvas.Get() || !engine::RectOf(handImage->gameObject())) return;
  engine::Transform& hand = handImage->transform();
  const float height = engine::Screen::Size().y;
  const auto fits = [&] {
    return std::all_of(points.begin(), points.end(), [&](engine::Vec2 point) {
      const auto [low, high] = HandBounds(point);
      return low.y >= 0 && high.y <= height;
    });
  };
  // The hand hangs below its fingertip; near the bottom edge it points down from above instead,
  // so its fingertip stays on the very spot (a letter of the bottom row, a block at the foot).
  hand.localEulerAngles.z = 0;
  if (fits()) return;
  hand.localEulerAngles.z = HAND_TURNED_DEGREES;
  if (!fits()) hand.localEulerAngles.z = 0;  // neither way whole: KeptOnScreen moves it inside
}

engine::Vec2 HintManager::KeptOnScreen(engine::Vec2 position) const {
  const engine::Canvas* c = canvas.Get();
  if (!c || !engine::RectOf(handImage->gameObject())) return position;
  const float z = handImage->transform().position().z;
  const engine::Vec2 at = c->WorldToScreenPoint({position.x, position.y, z});
  const auto [low, high] = HandBounds(position);
  const engine::Vec2 screen = engine::Screen::Size();
  const auto inward = [](float lowEdge, float highEdge, float size) {
    if (lowEdge < 0) return -lowEdge;
    if (highEdge > size) return size - highEdge;
    return 0.0f;
  };
  const engine::Vec2 shift{inward(low.x, high.x, screen.x), inward(low.y, high.y, screen.y)};
  if (shift.x == 0 && shift.y == 0) return position;
  return c->ScreenToWorldPoint(at + shift, z).xy();
}

}  // namespace game

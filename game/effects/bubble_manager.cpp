#include "game/effects/bubble_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"

namespace game {

namespace {
constexpr float MIN_TRAVEL_SECONDS = 5;
constexpr float MAX_TRAVEL_SECONDS = 10;
constexpr float EASED_TRAVEL_SECONDS = 3;
constexpr float BREATH_SHARE = 0.9f;
constexpr float BREATH_SECONDS = 1;
constexpr float SQUEEZE_SHARE = 1.4f;
constexpr float SQUEEZE_SECONDS = 0.1f;
}  // namespace

void BubbleManager::AnimateBubble(engine::Vec3 startPosition, engine::Vec3 endPosition,
                                  engine::Ease type) {
  transform().SetPosition(startPosition);
  const float seconds = type == engine::Ease::Linear
                            ? world().random().Range(MIN_TRAVEL_SECONDS, MAX_TRAVEL_SECONDS)
                            : EASED_TRAVEL_SECONDS;
  engine::Ref<BubbleManager> self(this);
  engine::Tween::Move(*this, endPosition, seconds).Ease(type).OnComplete([self] {
    if (self) self->OnBubbleFinished();
  });
  Breathe();
}

void BubbleManager::AnimateBubbleLoop(engine::Vec3 upPosition, engine::Vec3 downPosition) {
  transform().SetPosition(upPosition);
  const float seconds = world().random().Range(MIN_TRAVEL_SECONDS, MAX_TRAVEL_SECONDS);
  engine::Ref<BubbleManager> self(this);
  engine::Tween::Move(*this, downPosition, seconds)
      .Ease(engine::Ease::OutElastic)
      .PingPong(2)
      .OnComplete([self] {
        if (self) self->OnBubbleFinished();
      });
  Breathe();
}

void BubbleManager::Breathe() {
  const engine::Vec3 s = transform().localScale;
  // Repeats without end, so it lasts until the tweens are cancelled or the object goes. A scale of
  // 1 swings between 1 and 0.9.
  engine::Tween::Scale(*this, {s.x * BREATH_SHARE, s.y * BREATH_SHARE, s.z}, BREATH_SECONDS)
      .PingPong(engine::REPEAT_FOREVER);
}

void BubbleManager::OnBubbleClicked() {
  // Must come before the squeeze, or the breathing tween would drive the same scale. The scale
  // read next is wherever the breath stood: 0.95 is squeezed towards 1.33.
  engine::Tween::Cancel(gameObject());
  const engine::Vec3 s = transform().localScale;
  engine::Tween::Scale(*this, {s.x * SQUEEZE_SHARE, s.y * SQUEEZE_SHARE, s.z}, SQUEEZE_SECONDS)
      .PingPong(2);
  StartCoroutine(PlayAnimationAfter(SQUEEZE_SECONDS));
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetEnabled(false);
}

engine::Routine BubbleManager::PlayAnimationAfter(double seconds) {
  auto delayed = engine::Wait(seconds);
  co_await delayed;
  PlayAnimation();
}

void BubbleManager::PlayAnimation() {
  if (engine::Animator* a = animator.Get()) a->SetBool(PLAY_PARAMETER, true);
}

void BubbleManager::OnBubbleFinished() {
  world().Destroy(gameObject());
}

}  // namespace game

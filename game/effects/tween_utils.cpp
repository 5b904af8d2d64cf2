/*
 * Starts fade-in and shake tweens and returns without waiting for them.
 */
#include "game/effects/tween_utils.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {

void TweenUtils::TweenImageAlpha(engine::Image* image, float from) {
  if (!image) return;
  // Applied at once, so the old alpha doesn't show before the tween's first step.
  image->color.a = from;
  engine::Tween::Value(*image, from, 1.0f, FADE_SECONDS,
                       [target = engine::Ref<engine::Image>(image)](float alpha) {
                         if (engine::Image* i = target.Get()) i->color.a = alpha;
                       })
      .Ease(engine::Ease::Linear);
}

void TweenUtils::ShakeWrongAnswer(engine::GameObject& object, float distance) {
  // A shake begun in mid-move would take a displaced position as the place to return to.
  if (engine::Tween::IsTweening(object)) return;
  const engine::Vec3 at = object.transform().position();
  engine::Tween::Move(object, at + engine::Vec3{distance, distance, 0}, SHAKE_SECONDS)
      .Ease(engine::Ease::InElastic)
      .PingPong(2);
}

}  // namespace game

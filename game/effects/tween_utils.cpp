#include "game/effects/tween_utils.h"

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

}  // namespace game

#include "game/effects/bubble_pop.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "game/effects/bubble_manager.h"

namespace game {

void BubblePop::Awake() {
  auto* animator = gameObject().GetComponent<engine::Animator>();
  if (!animator) return;
  // The animator lives on the same object, so the listener never outlives this component.
  animator->onParameterChanged.AddListener([this](const std::string& name, bool value) {
    if (name == BubbleManager::PLAY_PARAMETER && value) Pop();
  });
}

void BubblePop::Pop() {
  if (_popping) return;
  _popping = true;
  engine::Tween::Cancel(gameObject());
  const engine::Vec3 s = transform().localScale;
  engine::Tween::Scale(*this, {s.x * POP_GROWTH, s.y * POP_GROWTH, s.z}, POP_SECONDS);
  engine::Ref<engine::Image> image(gameObject().GetComponent<engine::Image>());
  engine::Ref<engine::GameObject> self(gameObject());
  engine::Tween::Value(*this, 1.0f, 0.0f, POP_SECONDS, [image](float alpha) {
    if (image) image->color.a = alpha;
  }).OnComplete([self] {
    if (self) self->world().Destroy(*self);
  });
}

}  // namespace game

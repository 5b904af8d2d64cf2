#include "game/effects/bubble_prefab.h"

#include <string>

#include "engine/io/resources.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/effects/bubble_manager.h"
#include "game/effects/bubble_pop.h"

namespace game {

engine::Prefab BubblePrefab(int variant) {
  return [variant](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& bubble = engine::CreateUIObject(world, "Bubble", parent);
    engine::RectOf(bubble)->SetSizeDelta({BUBBLE_SIZE, BUBBLE_SIZE});
    auto& image = bubble.AddComponent<engine::Image>();
    image.sprite =
        engine::Resources::LoadSprite(world, "Feedback/bubble_" + std::to_string(variant));
    image.preserveAspect = true;
    bubble.AddComponent<engine::Button>();
    auto& animator = bubble.AddComponent<engine::Animator>();
    bubble.AddComponent<BubbleManager>().animator = &animator;
    bubble.AddComponent<BubblePop>();
    return bubble;
  };
}

std::vector<engine::Prefab> BubbleTemplates() {
  std::vector<engine::Prefab> templates;
  // v runs from 0 to 3, matching the picture names.
  for (int v = 0; v < BUBBLE_VARIANTS; ++v) templates.push_back(BubblePrefab(v));
  return templates;
}

}  // namespace game

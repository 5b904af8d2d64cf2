#include "game/drawing/screens/white_area.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/animator.h"

namespace game::drawing {

namespace {
struct Backdrop {
  engine::Ref<engine::Animator> animator;
};
}  // namespace

engine::Animator* WhiteArea::WhiteAreaAnimator(engine::World& world) {
  return world.RunState<Backdrop>().animator.Get();
}

void WhiteArea::Hide(engine::World& world) {
  if (engine::Animator* animator = WhiteAreaAnimator(world)) animator->SetBool("Running", false);
}

void WhiteArea::Awake() {
  auto& kept = gameObject().world().RunState<Backdrop>().animator;
  if (!kept) kept = gameObject().GetComponent<engine::Animator>();
}

void WhiteArea::OnEnable() {
  Hide(gameObject().world());
}

}  // namespace game::drawing

#include "game/drawing/screens/confirm_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/animator.h"

namespace game::drawing {

void ConfirmDialog::Awake() {
  if (!animator) animator = gameObject().GetComponent<engine::Animator>();
}

void ConfirmDialog::Start() {
  if (whiteAreaAnimator) return;
  if (engine::GameObject* backdrop = gameObject().world().Find("whiteArea"))
    whiteAreaAnimator = backdrop->GetComponent<engine::Animator>();
}

void ConfirmDialog::Show() {
  visible = true;
  if (whiteAreaAnimator) whiteAreaAnimator->SetTrigger("Running");
  if (!animator) return;
  animator->SetBool("Off", false);
  animator->SetTrigger("On");
}

void ConfirmDialog::Hide() {
  visible = false;
  if (whiteAreaAnimator) whiteAreaAnimator->SetBool("Running", false);
  if (!animator) return;
  animator->SetBool("On", false);
  animator->SetTrigger("Off");
}

}  // namespace game::drawing

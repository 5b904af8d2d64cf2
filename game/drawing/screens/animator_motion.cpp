#include "game/drawing/screens/animator_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/animator.h"
#include "engine/ui/graphic.h"

namespace game::drawing {

void AnimatorMotion::Awake() {
  if (content) {
    openScale_ = content->transform().localScale;
    for (engine::Graphic* graphic : content->GetComponentsInChildren<engine::Graphic>(true))
      pictures_.push_back({graphic, graphic->color.a, graphic->raycastTarget});
  }
  auto* animator = gameObject().GetComponent<engine::Animator>();
  if (!animator) return;
  // The animator lives on this object, so the listener never outlives this component. A
  // trigger this motion acts on is consumed, as an animator's transition would. A backdrop is
  // raised by a trigger and lowered by a bool of the same name: one parameter in effect, so
  // opening holds the bool true and turning it false is heard.
  animator->onParameterChanged.AddListener([this, animator](const std::string& name, bool value) {
    if (!open_ && name == openOn && value) {
      open_ = true;
      animator->ConsumeTrigger(name);
      if (closeOn == openOn) animator->SetBool(name, !closeValue);
      Open();
    } else if (open_ && name == closeOn && value == closeValue) {
      open_ = false;
      animator->ConsumeTrigger(name);
      Close();
    }
  });
}

void AnimatorMotion::Open() {
  if (!content) return;
  const bool wasHidden = !content->activeSelf();
  content->SetActive(true);
  CatchPointer(true);
  Move(wasHidden ? 0 : openness_, 1, false);
}

void AnimatorMotion::Close() {
  if (!content || !content->activeSelf()) return;
  CatchPointer(false);
  Move(openness_, 0, true);
}

void AnimatorMotion::Move(float fromOpenness, float toOpenness, bool hideAtEnd) {
  engine::Tween::Cancel(*this);
  ApplyOpenness(fromOpenness);
  const float seconds = SECONDS * std::abs(toOpenness - fromOpenness);
  engine::Tween::Value(*this, fromOpenness, toOpenness, seconds, [this](float openness) {
    ApplyOpenness(openness);
  }).OnComplete([this, hideAtEnd] {
    if (hideAtEnd && content) content->SetActive(false);
  });
}

void AnimatorMotion::ApplyOpenness(float openness) {
  openness_ = openness;
  if (!content) return;
  const float scale = closedScale + (1 - closedScale) * openness;
  content->transform().localScale = {openScale_.x * scale, openScale_.y * scale, openScale_.z};
  for (const Picture& picture : pictures_)
    if (picture.graphic) picture.graphic->color.a = picture.alpha * std::clamp(openness, 0.f, 1.f);
}

void AnimatorMotion::CatchPointer(bool open) {
  for (const Picture& picture : pictures_)
    if (picture.graphic) picture.graphic->raycastTarget = open && picture.raycastTarget;
}

}  // namespace game::drawing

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
    _openScale = content->transform().localScale;
    for (engine::Graphic* graphic : content->GetComponentsInChildren<engine::Graphic>(true))
      _pictures.push_back({graphic, graphic->color.a, graphic->raycastTarget});
  }
  auto* animator = gameObject().GetComponent<engine::Animator>();
  if (!animator) return;
  // The animator lives on this object, so the listener never outlives this component. A
  // trigger this motion acts on is consumed, as an animator's transition would. A backdrop is
  // raised by a trigger and lowered by a bool of the same name: one parameter in effect, so
  // opening holds the bool true and turning it false is heard.
  animator->onParameterChanged.AddListener([this, animator](const std::string& name, bool value) {
    if (!_open && name == openOn && value) {
      _open = true;
      animator->ConsumeTrigger(name);
      if (closeOn == openOn) animator->SetBool(name, !closeValue);
      Open();
    } else if (_open && name == closeOn && value == closeValue) {
      _open = false;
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
  Move(wasHidden ? 0 : _openness, 1, false);
}

void AnimatorMotion::Close() {
  if (!content || !content->activeSelf()) return;
  CatchPointer(false);
  Move(_openness, 0, true);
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
  _openness = openness;
  if (!content) return;
  const float scale = closedScale + (1 - closedScale) * openness;
  content->transform().localScale = {_openScale.x * scale, _openScale.y * scale, _openScale.z};
  for (const Picture& picture : _pictures)
    if (picture.graphic) picture.graphic->color.a = picture.alpha * std::clamp(openness, 0.f, 1.f);
}

void AnimatorMotion::CatchPointer(bool open) {
  for (const Picture& picture : _pictures)
    if (picture.graphic) picture.graphic->raycastTarget = open && picture.raycastTarget;
}

}  // namespace game::drawing

/*
 * Tracks press and hover separately and shows the result as a tint, reapplied by pointer events
 * and by each Update() so that direct changes to the public fields show too.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"

namespace engine {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
  ApplyTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  inside_ = false;
  if (Graphic* g = targetGraphic.Get()) g->SetTint(normalColor);
}

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  if (!interactable) {
    g->SetTint(disabledColor);
  } else {
    g->SetTint(isPressed() ? pressedColor : normalColor);
  }
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  inside_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  inside_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  // pressed_ survives leaving, so coming back before the release shows the pressed colour again.
  inside_ = false;
  ApplyTint();
}

}  // namespace engine

#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"

namespace engine {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
  ApplyTint();
}

void Selectable::OnDisable() {
  _pressed = false;
  _inside = false;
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
  _pressed = true;
  _inside = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  _pressed = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  _inside = true;
  ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  _inside = false;
  ApplyTint();
}

}  // namespace engine

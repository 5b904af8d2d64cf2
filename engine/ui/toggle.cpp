/*
 * Keeps the on/off value and the check mark's enabled state in step; clicks go through the
 * notifying setter.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::Awake() {
  // The base call comes first to set up the target graphic and tint.
  Selectable::Awake();
  ShowGraphic();
}

void Toggle::SetIsOn(bool value) {
  if (value == isOn_) return;
  SetIsOnWithoutNotify(value);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn_ = value;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine

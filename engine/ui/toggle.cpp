#include "engine/ui/toggle.h"

namespace engine {

void Toggle::Awake() {
  // The base call comes first to set up the target graphic and tint.
  Selectable::Awake();
  ShowGraphic();
}

void Toggle::SetIsOn(bool value) {
  if (value == _isOn) return;
  SetIsOnWithoutNotify(value);
  onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  _isOn = value;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!_isOn);
}

}  // namespace engine

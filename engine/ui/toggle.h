#pragma once

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

/// An on/off switch flipped by a click; `graphic` (a check mark) shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  UiEvent<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  /// Tells the listeners when the value changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  void Awake() override;
  void OnPointerClick(const PointerEventData& eventData) override;

 private:
  void ShowGraphic();
  bool _isOn = true;
};

}  // namespace engine

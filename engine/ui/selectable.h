#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// Base of the pressable controls: an `interactable` switch and a tint of the target graphic
/// that shows the pressed and disabled states.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool interactable = true;
  /// The graphic that shows the state; the object's own graphic when not set.
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
  bool isPressed() const { return _pressed && _inside; }

  void Awake() override;
  void Update() override { ApplyTint(); }
  void OnDisable() override;
  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnPointerEnter(const PointerEventData& eventData) override;
  void OnPointerExit(const PointerEventData& eventData) override;

 protected:
  void ApplyTint();

 private:
  bool _pressed = false;
  bool _inside = false;
};

}  // namespace engine

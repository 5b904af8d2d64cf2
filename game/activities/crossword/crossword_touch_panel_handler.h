#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace game {

/// The board behind the letter cells. A press that lands on it between the letters still
/// selects them; when it is released the finger trail is parked out of sight, so no streak joins
/// this touch to the next, and the selection is evaluated.
class CrosswordTouchPanelHandler : public engine::Component,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler {
 public:
  static constexpr engine::Vec2 PARKED_AT{-1000, -1000};

  // Set in the scene.
  engine::Ref<engine::GameObject> trailObject;   // carries the finger's trail renderer
  engine::Ref<engine::GameObject> canvasObject;  // carries the CrosswordManager

  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnPointerUp(const engine::PointerEventData& eventData) override;
  void OnBeginDrag(const engine::PointerEventData& eventData) override;
  void OnDrag(const engine::PointerEventData& eventData) override;

 private:
  void ParkTrail() const;
};

}  // namespace game

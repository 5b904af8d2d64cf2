#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

namespace game {

/// A decoration the child can pull around with a finger: it follows the finger, keeping the
/// point where it was taken, and springs back to its place when let go. While it springs back
/// it cannot be taken again.
class FunDragEffect : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
 public:
  static constexpr float SPRING_BACK_SECONDS = 1.0f;

  void OnBeginDrag(const engine::PointerEventData& eventData) override;
  void OnDrag(const engine::PointerEventData& eventData) override;
  void OnEndDrag(const engine::PointerEventData& eventData) override;

  bool isDraggable() const { return _isDraggable; }

 private:
  bool PointerPoint(engine::Vec2 screen, engine::Vec3& point) const;

  engine::Vec3 _originalPosition;
  engine::Vec3 _offset;
  bool _isDraggable = true;
  bool _dragging = false;  // this drag began while the decoration was at rest
};

}  // namespace game

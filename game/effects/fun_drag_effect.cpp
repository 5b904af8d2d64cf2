/*
 * Two flags guide the drag: _dragging marks one that was accepted at its start, and _isDraggable
 * stays false from the grip until the spring-back completes. The start records the resting place
 * and the grip's offset, which the later steps use.
 */
#include "game/effects/fun_drag_effect.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_raycast.h"

namespace game {

bool FunDragEffect::PointerPoint(engine::Vec2 screen, engine::Vec3& point) const {
  return engine::RectTransformUtility::ScreenPointToWorldPointAtObject(transform(), screen, point);
}

void FunDragEffect::OnBeginDrag(const engine::PointerEventData& eventData) {
  engine::Vec3 point;
  // The grip is where the finger went down, so the decoration does not jump by the few pixels
  // the finger moved before the drag began.
  if (!_isDraggable || engine::Tween::IsTweening(*this) ||
      !PointerPoint(eventData.pressPosition, point))
    return;
  _originalPosition = transform().position();
  // With the decoration at x 100 and the grip at 130 the offset is 30, so a finger at 180 puts it
  // at 150.
  _offset = point - _originalPosition;
  _isDraggable = false;
  _dragging = true;
}

void FunDragEffect::OnDrag(const engine::PointerEventData& eventData) {
  engine::Vec3 point;
  // A drag refused at its start is ignored here too.
  if (!_dragging || engine::Tween::IsTweening(*this) || !PointerPoint(eventData.position, point))
    return;
  transform().SetPosition({point.x - _offset.x, point.y - _offset.y, transform().position().z});
}

void FunDragEffect::OnEndDrag(const engine::PointerEventData&) {
  if (!_dragging || engine::Tween::IsTweening(*this)) return;
  _dragging = false;
  engine::Tween::Move(*this, _originalPosition, SPRING_BACK_SECONDS)
      .Ease(engine::Ease::OutElastic)
      .OnComplete([self = engine::Ref<FunDragEffect>(this)] {
        if (FunDragEffect* effect = self.Get()) effect->_isDraggable = true;
      });
}

}  // namespace game

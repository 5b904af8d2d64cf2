#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

/// A scroll view: dragging moves `content` inside `viewport`; released, the content glides on
/// with its velocity, slowing down, and springs back inside the edges (elastic) or stops at
/// them (clamped). Velocity is in content units per second.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  /// The visible area; the scroll view's own rect when not set.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = false;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  /// The share of velocity kept after one second.
  float decelerationRate = 0.135f;
  UiEvent<Vec2> onValueChanged;  // the normalized position

  Vec2 velocity() const { return _velocity; }
  void SetVelocity(Vec2 v) { _velocity = v; }
  /// Stops the glide (and any spring back) where the content is now.
  void StopMovement() { _velocity = {}; }
  bool isDragging() const { return _dragging; }
  /// 0 when the content's left edge is at the viewport's left, 1 when its right edges meet.
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);

  void LateUpdate() override;
  void OnDisable() override;
  void OnInitializePotentialDrag(const PointerEventData& eventData) override;
  void OnBeginDrag(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnEndDrag(const PointerEventData& eventData) override;

 private:
  RectTransform* View() const;
  /// Bounds of the view and of the content, in the view's local units.
  bool Bounds(Rect& view, Rect& contentBounds) const;
  /// How far the content must move to be inside the edges after moving it by `delta`.
  Vec2 EdgeOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  bool PointerInView(const PointerEventData& eventData, Vec2& local) const;

  Vec2 _velocity;
  bool _dragging = false;
  Vec2 _pointerStart;
  Vec2 _contentStart;
  Vec2 _previousPosition;
  bool _hasPrevious = false;
};

}  // namespace engine

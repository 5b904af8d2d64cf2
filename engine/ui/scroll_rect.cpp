#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycast.h"

namespace engine {

namespace {

float Component2(Vec2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
void SetComponent(Vec2& v, int axis, float value) {
  (axis == 0 ? v.x : v.y) = value;
}

// Resistance of an elastic edge: the further past it, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.0f : 1.0f;
  // The result stays below the view size however far the pull: 100 past the edge of a 200 view
  // gives about 43.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// Critically damped spring towards the target (the classic smooth-damp step).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * e;
  float result = target + (change + temp) * e;
  // A step that passes the target is snapped onto it and the speed cleared, so the spring cannot
  // swing to the other side.
  if ((target - current > 0) == (result > target)) {
    result = target;
    speed = 0;
  }
  return result;
}

}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return RectOf(gameObject());
}

bool ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
  const RectTransform* v = View();
  const RectTransform* c = content.Get();
  if (!v || !c) return false;
  view = v->rect();
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Vec3& corner : corners) {
    // Corners go through world space into the view's units, so a scaled or rotated content is
    // measured by its enclosing box.
    const Vec2 p = v->InverseTransformPoint(corner).xy();
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  // Content smaller than the view is treated as the view's size, spread around its pivot.
  const Vec2 pivot = c->pivot();
  const float dx = view.width - (x1 - x0), dy = view.height - (y1 - y0);
  // A content 300 wide with pivot 0 in a 400-wide view grows by 100 on the right only, so it rests
  // against the left edge.
  if (dx > 0) {
    x0 -= dx * pivot.x;
    x1 += dx * (1 - pivot.x);
  }
  if (dy > 0) {
    y0 -= dy * pivot.y;
    y1 += dy * (1 - pivot.y);
  }
  contentBounds = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

Vec2 ScrollRect::EdgeOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Rect view, bounds;
  if (!Bounds(view, bounds)) return offset;
  const float minX = bounds.x + delta.x, maxX = bounds.xMax() + delta.x;
  const float minY = bounds.y + delta.y, maxY = bounds.yMax() + delta.y;
  // Bounds() makes the content at least as large as the view, so at most one side can show a gap.
  // A left edge at -170 in a view starting at -200 gives -30.
  if (horizontal) {
    if (minX > view.x) {
      offset.x = view.x - minX;
    } else if (maxX < view.xMax()) {
      offset.x = view.xMax() - maxX;
    }
  }
  if (vertical) {
    if (maxY < view.yMax()) {
      offset.y = view.yMax() - maxY;
    } else if (minY > view.y) {
      offset.y = view.y - minY;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vec2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  // An unchanged position returns here, so listeners hear only of real moves.
  if (position == current) return;
  c->SetAnchoredPosition(position);
  onValueChanged.Invoke({horizontalNormalizedPosition(), 0});
}

float ScrollRect::horizontalNormalizedPosition() const {
  Rect view, bounds;
  // When nothing is hidden the division below would be by zero, so the answer is just 0 or 1.
  if (!Bounds(view, bounds) || bounds.width <= view.width) return view.x > bounds.x ? 1.0f : 0.0f;
  return (view.x - bounds.x) / (bounds.width - view.width);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  Rect view, bounds;
  RectTransform* c = content.Get();
  if (!c || !Bounds(view, bounds)) return;
  const float hidden = bounds.width - view.width;
  // With 600 units hidden and the view starting at 0, a value of 0.5 puts the content's left edge
  // at -300. The value is not clamped here.
  const float wantedMinX = view.x - value * hidden;
  const Vec2 p = c->anchoredPosition();
  SetContentAnchoredPosition({p.x + wantedMinX - bounds.x, p.y});
}

bool ScrollRect::PointerInView(const PointerEventData& e, Vec2& local) const {
  const RectTransform* v = View();
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  if (!v) return false;
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *v, e.position, canvas ? canvas->eventCamera() : nullptr, local);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {
  _velocity = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (!IsActiveAndEnabled() || !content) return;
  if (!PointerInView(e, _pointerStart)) return;
  _contentStart = content->anchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!_dragging || !content) return;
  Vec2 local;
  if (!PointerInView(e, local)) return;
  Vec2 position = _contentStart + (local - _pointerStart);
  const Vec2 offset = EdgeOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    Rect view, bounds;
    Bounds(view, bounds);
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  _dragging = false;
}

void ScrollRect::OnDisable() {
  _dragging = false;
  _velocity = {};
  _hasPrevious = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  const float dt = Time::deltaTime();
  if (dt <= 0) return;
  const Vec2 offset = EdgeOffset({});
  if (!_dragging && (offset.x != 0 || offset.y != 0 || _velocity.x != 0 || _velocity.y != 0)) {
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float v = Component2(_velocity, axis);
      float p = Component2(position, axis);
      const float off = Component2(offset, axis);
      if (movementType == MovementType::Elastic && off != 0) {
        p = SmoothDamp(p, p + off, v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
      SetComponent(_velocity, axis, v);
      SetComponent(position, axis, p);
    }
    if (movementType == MovementType::Clamped)
      position += EdgeOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (_dragging && inertia && _hasPrevious) {
    const Vec2 measured = (c->anchoredPosition() - _previousPosition) / dt;
    _velocity = Lerp(_velocity, measured, std::min(1.0f, dt * 10));
  }
  if (!horizontal) _velocity.x = 0;
  if (!vertical) _velocity.y = 0;
  _previousPosition = c->anchoredPosition();
  _hasPrevious = true;
  // A glide or a spring back moves the content every frame until it rests; the spring's last
  // fraction of a pixel is not worth a frame.
  constexpr float kRestingOffset = 0.5f;
  const Vec2 rest = EdgeOffset({});
  if (_velocity.x != 0 || _velocity.y != 0 || std::fabs(rest.x) > kRestingOffset ||
      std::fabs(rest.y) > kRestingOffset)
    world().frames().RequestFrame();
}

}  // namespace engine

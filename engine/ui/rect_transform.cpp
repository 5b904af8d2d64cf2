#include "engine/ui/rect_transform.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}
}  // namespace

Rect RectTransform::ParentRect() const {
  const Transform* p = parent();
  const auto* pr = dynamic_cast<const RectTransform*>(p);
  return pr ? pr->rect() : Rect{};
}

Vec2 RectTransform::AnchorReference() const {
  const Rect pr = ParentRect();
  const Vec2 fraction = _anchorMin + Mul(_anchorMax - _anchorMin, _pivot);
  return {pr.x + pr.width * fraction.x, pr.y + pr.height * fraction.y};
}

Vec2 RectTransform::anchoredPosition() const {
  return localPosition.xy() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
  const Vec2 p = AnchorReference() + value;
  localPosition.x = p.x;
  localPosition.y = p.y;
}

Rect RectTransform::rect() const {
  const Rect pr = ParentRect();
  const Vec2 size = Mul({pr.width, pr.height}, _anchorMax - _anchorMin) + _sizeDelta;
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::CollectChildrenAnchored(std::vector<Anchored>& out) const {
  for (const auto& child : gameObject().children()) {
    auto* r = dynamic_cast<RectTransform*>(&child->transform());
    if (!r) continue;
    out.push_back({r, r->anchoredPosition()});
    // Only a child stretched between anchors changes size with us, and so moves its own children.
    if (!(r->_anchorMin == r->_anchorMax)) r->CollectChildrenAnchored(out);
  }
}

template <class F>
void RectTransform::Reshape(F&& change) {
  std::vector<Anchored> children;
  // This must run before the change, because anchored positions are computed from the current
  // rectangle and would already be wrong afterwards.
  CollectChildrenAnchored(children);
  change();
  for (const Anchored& a : children) a.rect->SetAnchoredPosition(a.anchoredPosition);
}

void RectTransform::SetAnchorMin(Vec2 value) {
  SetAnchors(value, _anchorMax);
}

void RectTransform::SetAnchorMax(Vec2 value) {
  SetAnchors(_anchorMin, value);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  const Vec2 anchored = anchoredPosition();
  Reshape([&] {
    _anchorMin = min;
    _anchorMax = max;
    SetAnchoredPosition(anchored);
  });
}

void RectTransform::SetPivot(Vec2 value) {
  if (value == _pivot) return;
  const Vec2 anchored = anchoredPosition();
  Reshape([&] {
    _pivot = value;
    SetAnchoredPosition(anchored);
  });
}

void RectTransform::SetSizeDelta(Vec2 value) {
  if (value == _sizeDelta) return;
  Reshape([&] { _sizeDelta = value; });
}

void RectTransform::Stretch(Vec2 offsetMinValue, Vec2 offsetMaxValue) {
  SetAnchors({0, 0}, {1, 1});
  SetOffsetMin(offsetMinValue);
  SetOffsetMax(offsetMaxValue);
}

Vec2 RectTransform::offsetMin() const {
  return anchoredPosition() - Mul(_sizeDelta, _pivot);
}

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + Mul(_sizeDelta, Vec2{1, 1} - _pivot);
}

void RectTransform::SetOffsetMin(Vec2 value) {
  const Vec2 shift = value - offsetMin();
  const Vec2 anchored = anchoredPosition() + Mul(shift, Vec2{1, 1} - _pivot);
  SetSizeDelta(_sizeDelta - shift);
  SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vec2 value) {
  const Vec2 shift = value - offsetMax();
  const Vec2 anchored = anchoredPosition() + Mul(shift, _pivot);
  SetSizeDelta(_sizeDelta + shift);
  SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect pr = ParentRect();
  Vec2 delta = _sizeDelta;
  if (axis == Axis::Horizontal) {
    delta.x = size - pr.width * (_anchorMax.x - _anchorMin.x);
  } else {
    delta.y = size - pr.height * (_anchorMax.y - _anchorMin.y);
  }
  SetSizeDelta(delta);
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
  const Rect r = rect();
  const Affine m = LocalToWorld();
  corners[0] = m.Apply({r.x, r.y});
  corners[1] = m.Apply({r.x, r.yMax()});
  corners[2] = m.Apply({r.xMax(), r.yMax()});
  corners[3] = m.Apply({r.xMax(), r.y});
}

GameObject& CreateUIObject(World& world, std::string name, Transform* parent) {
  GameObject& o = world.CreateObject(std::move(name), parent);
  o.ReplaceTransform(std::make_unique<RectTransform>());
  return o;
}

RectTransform* RectOf(const GameObject& object) {
  return dynamic_cast<RectTransform*>(&object.transform());
}

}  // namespace engine

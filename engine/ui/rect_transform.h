#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

class GameObject;
class World;

/// The transform of a UI object: a rectangle placed relative to its parent's rectangle.
///
/// The anchors (fractions of the parent's rectangle) give the reference area; `sizeDelta` is
/// the size beyond the anchors' span; `pivot` (fractions of the own rectangle) is the point that
/// sits at `anchoredPosition` from the anchors' reference point. localPosition stays the stored
/// truth, so moving and tweening UI objects through their transform works as for any object;
/// the anchored position is derived from it. When a rectangle changes size, its children keep
/// their anchored positions, as a UI toolkit's children do.
///
/// Local units are canvas units (reference pixels); y points up.
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  Vec2 anchorMin() const { return _anchorMin; }
  Vec2 anchorMax() const { return _anchorMax; }
  Vec2 pivot() const { return _pivot; }
  Vec2 sizeDelta() const { return _sizeDelta; }
  Vec2 anchoredPosition() const;
  void SetAnchorMin(Vec2 value);
  void SetAnchorMax(Vec2 value);
  void SetAnchors(Vec2 min, Vec2 max);
  /// Keeps the anchored position, so the rectangle moves around the pivot.
  void SetPivot(Vec2 value);
  void SetSizeDelta(Vec2 value);
  void SetAnchoredPosition(Vec2 value);
  /// Stretches over the whole parent with the given margins (both zero: exactly the parent).
  void Stretch(Vec2 offsetMin = {}, Vec2 offsetMax = {});

  /// The corners' distances from their anchors: lower-left and upper-right.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 value);
  void SetOffsetMax(Vec2 value);
  /// Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  /// The rectangle in local units, relative to the pivot.
  Rect rect() const;
  /// World corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 corners[4]) const;
  /// The parent's rectangle, or an empty one at the origin when the parent is no rect.
  Rect ParentRect() const;

 private:
  /// The local position of the pivot when the anchored position is zero.
  Vec2 AnchorReference() const;
  /// Applies a change of this rectangle's geometry while every child keeps its anchored position.
  template <class F>
  void Reshape(F&& change);
  struct Anchored {
    RectTransform* rect;
    Vec2 anchoredPosition;
  };
  void CollectChildrenAnchored(std::vector<Anchored>& out) const;

  Vec2 _anchorMin{0.5f, 0.5f};
  Vec2 _anchorMax{0.5f, 0.5f};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _sizeDelta{100, 100};
};

/// Creates an object with a rect transform, under the parent (or as a root).
GameObject& CreateUIObject(World& world, std::string name, Transform* parent = nullptr);

/// The object's rect transform, or null when it has a plain transform.
RectTransform* RectOf(const GameObject& object);

}  // namespace engine

#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// Position, rotation and scale of a game object relative to its parent. Every game object has
/// exactly one; UI objects have the RectTransform subclass.
class Transform : public Component {
 public:
  Vec3 localPosition;
  Vec3 localEulerAngles;  // degrees
  Vec3 localScale{1, 1, 1};

  Transform* parent() const;
  /// Moves the object under a new parent (nullptr: a root of its scene), keeping its place in
  /// the world when asked to.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform& GetChild(int index) const;
  /// First direct child of this name; a '/' path walks down several levels.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;

  /// The map from this object's space to world space (includes every parent).
  Affine LocalToWorld() const;
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
  /// This object's own map into its parent's space.
  virtual Affine LocalMatrix() const {
    return Affine::Trs(localPosition, localEulerAngles, localScale);
  }

  Vec3 position() const { return LocalToWorld().t; }
  void SetPosition(Vec3 worldPosition);
  /// The world scale along the object's axes, ignoring rotation.
  Vec3 lossyScale() const;
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().Apply(world); }

 protected:
  /// A subclass (the UI's rect transform) hears when its parent changes.
  virtual void OnParentChanged() {}
  friend class GameObject;
};

}  // namespace engine

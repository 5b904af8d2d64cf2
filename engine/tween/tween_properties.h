#pragma once

#include <functional>
#include <utility>

#include "engine/core/math.h"

namespace engine {

class GameObject;

/// The value at progress p from a to b; exactly b at 1 (a + (b − a)·1 may round away from b).
template <class T>
T TweenLerp(T a, T b, float p) {
  return p == 1 ? b : Lerp(a, b, p);
}

/// What a tween animates. The clock says how far along it is; the property turns that progress
/// into the object's state. Start values are read when the tween begins (after its delay), so
/// a tween started while another still moves the object carries on from where it is.
class TweenProperty {
 public:
  virtual ~TweenProperty() = default;
  /// Reads the start values, once.
  virtual void Begin(GameObject& target) = 0;
  /// Shows eased progress p: 0 the start, 1 the end (overshooting easings leave 0..1).
  virtual void Apply(GameObject& target, float p) = 0;
};

/// Moves the object's position, in world space or in its parent's space, along the chosen axes
/// only; the other axes are left as they are, so an x move and a y move can run together.
class MoveProperty final : public TweenProperty {
 public:
  enum class Space { World, Local };
  struct Axes {
    bool x = true, y = true, z = true;
  };
  MoveProperty(Space space, Vec3 to, Axes axes) : space_(space), to_(to), axes_(axes) {}
  void Begin(GameObject& target) override;
  void Apply(GameObject& target, float p) override;

 private:
  Space space_;
  Vec3 to_, from_;
  Axes axes_;
};

/// The local scale.
class ScaleProperty final : public TweenProperty {
 public:
  explicit ScaleProperty(Vec3 to) : to_(to) {}
  void Begin(GameObject& target) override;
  void Apply(GameObject& target, float p) override;

 private:
  Vec3 to_, from_;
};

/// The local Euler angles, each angle straight from its start value to its end value (no
/// shortest-way wrapping: from 0 to 270 turns three quarters).
class EulerRotationProperty final : public TweenProperty {
 public:
  explicit EulerRotationProperty(Vec3 toDegrees) : to_(toDegrees) {}
  void Begin(GameObject& target) override;
  void Apply(GameObject& target, float p) override;

 private:
  Vec3 to_, from_;
};

/// A turn by an angle about an axis of the parent's space, on top of the start rotation. The
/// transform keeps Euler angles, so the composed rotation is converted back to them; at
/// progress 0 the start angles come back exactly.
class AxisRotationProperty final : public TweenProperty {
 public:
  AxisRotationProperty(Vec3 axis, float degrees) : axis_(axis), degrees_(degrees) {}
  void Begin(GameObject& target) override;
  void Apply(GameObject& target, float p) override;

 private:
  Vec3 axis_;
  float degrees_;
  Vec3 fromEuler_;
  Affine fromRotation_;
};

/// A value from `from` to `to`, handed to a callback on every update; the object only owns the
/// tween (it stands still while the object is hidden and ends with it).
template <class T>
class ValueProperty final : public TweenProperty {
 public:
  ValueProperty(T from, T to, std::function<void(T)> onValue)
      : from_(from), to_(to), onValue_(std::move(onValue)) {}
  void Begin(GameObject&) override {}
  void Apply(GameObject&, float p) override {
    if (onValue_) onValue_(TweenLerp(from_, to_, p));
  }

 private:
  T from_, to_;
  std::function<void(T)> onValue_;
};

/// Animates nothing: a tween that only waits for its completion action.
class WaitProperty final : public TweenProperty {
 public:
  void Begin(GameObject&) override {}
  void Apply(GameObject&, float) override {}
};

}  // namespace engine

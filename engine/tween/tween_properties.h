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
  MoveProperty(Space space, Vec3 to, Axes axes) : _space(space), _to(to), _axes(axes) {}
  void Begin(GameObject& target) override;
  void Apply(GameObject& target, float p) override;

 private:
  Space _space;
  Vec3 _to, _from;
  Axes _axes;
};

/// The local scale.
class ScaleProperty final : public TweenProperty {
 public:
  explicit ScaleProperty(Vec3 to) : _to(to) {}
  void Begin(GameObject& target) override;
  void Apply(GameObject& target, float p) override;

 private:
  Vec3 _to, _from;
};

/// The local Euler angles, each angle straight from its start value to its end value (no
/// shortest-way wrapping: from 0 to 270 turns three quarters).
class EulerRotationProperty final : public TweenProperty {
 public:
  explicit EulerRotationProperty(Vec3 toDegrees) : _to(toDegrees) {}
  void Begin(GameObject& target) override;
  void Apply(GameObject& target, float p) override;

 private:
  Vec3 _to, _from;
};

/// A turn by an angle about an axis of the parent's space, on top of the start rotation. The
/// transform keeps Euler angles, so the composed rotation is converted back to them; at
/// progress 0 the start angles come back exactly.
class AxisRotationProperty final : public TweenProperty {
 public:
  AxisRotationProperty(Vec3 axis, float degrees) : _axis(axis), _degrees(degrees) {}
  void Begin(GameObject& target) override;
  void Apply(GameObject& target, float p) override;

 private:
  Vec3 _axis;
  float _degrees;
  Vec3 _fromEuler;
  Affine _fromRotation;
};

/// A value from `from` to `to`, handed to a callback on every update; the object only owns the
/// tween (it stands still while the object is hidden and ends with it).
template <class T>
class ValueProperty final : public TweenProperty {
 public:
  ValueProperty(T from, T to, std::function<void(T)> onValue)
      : _from(from), _to(to), _onValue(std::move(onValue)) {}
  void Begin(GameObject&) override {}
  void Apply(GameObject&, float p) override {
    if (_onValue) _onValue(TweenLerp(_from, _to, p));
  }

 private:
  T _from, _to;
  std::function<void(T)> _onValue;
};

/// Animates nothing: a tween that only waits for its completion action.
class WaitProperty final : public TweenProperty {
 public:
  void Begin(GameObject&) override {}
  void Apply(GameObject&, float) override {}
};

}  // namespace engine

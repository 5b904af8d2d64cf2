/*
 * Reads start values from an object's transform and writes the state for a given progress back to
 * it. Begin has to run before Apply, which works from the stored start, so rounding does not build
 * up from frame to frame.
 */
#include "engine/tween/tween_properties.h"

#include "engine/core/game_object.h"
#include "engine/tween/rotation_math.h"

namespace engine {

void MoveProperty::Begin(GameObject& target) {
  const Transform& t = target.transform();
  from_ = space_ == Space::World ? t.position() : t.localPosition;
}

void MoveProperty::Apply(GameObject& target, float p) {
  Transform& t = target.transform();
  // Read again on each update so that axes not animated here keep what other code or tweens gave
  // them.
  Vec3 now = space_ == Space::World ? t.position() : t.localPosition;
  if (axes_.x) now.x = TweenLerp(from_.x, to_.x, p);
  if (axes_.y) now.y = TweenLerp(from_.y, to_.y, p);
  if (axes_.z) now.z = TweenLerp(from_.z, to_.z, p);
  if (space_ == Space::World)
    t.SetPosition(now);
  else
    t.localPosition = now;
}

void ScaleProperty::Begin(GameObject& target) {
  from_ = target.transform().localScale;
}

void ScaleProperty::Apply(GameObject& target, float p) {
  target.transform().localScale = TweenLerp(from_, to_, p);
}

void EulerRotationProperty::Begin(GameObject& target) {
  from_ = target.transform().localEulerAngles;
}

void EulerRotationProperty::Apply(GameObject& target, float p) {
  target.transform().localEulerAngles = TweenLerp(from_, to_, p);
}

void AxisRotationProperty::Begin(GameObject& target) {
  fromEuler_ = target.transform().localEulerAngles;
  fromRotation_ = Affine::Rotation(fromEuler_);
}

// Multiplying on the left turns about the parent's axis: 90 degrees at p = 0.5 adds a 45 degree
// turn to the start rotation.
void AxisRotationProperty::Apply(GameObject& target, float p) {
  const float angle = degrees_ * p;
  target.transform().localEulerAngles =
      angle == 0 ? fromEuler_ : EulerAnglesOf(AxisAngleRotation(axis_, angle) * fromRotation_);
}

}  // namespace engine

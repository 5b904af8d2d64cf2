#include "engine/tween/tween_properties.h"

#include "engine/core/game_object.h"
#include "engine/tween/rotation_math.h"

namespace engine {

void MoveProperty::Begin(GameObject& target) {
  const Transform& t = target.transform();
  _from = _space == Space::World ? t.position() : t.localPosition;
}

void MoveProperty::Apply(GameObject& target, float p) {
  Transform& t = target.transform();
  Vec3 now = _space == Space::World ? t.position() : t.localPosition;
  if (_axes.x) now.x = TweenLerp(_from.x, _to.x, p);
  if (_axes.y) now.y = TweenLerp(_from.y, _to.y, p);
  if (_axes.z) now.z = TweenLerp(_from.z, _to.z, p);
  if (_space == Space::World)
    t.SetPosition(now);
  else
    t.localPosition = now;
}

void ScaleProperty::Begin(GameObject& target) {
  _from = target.transform().localScale;
}

void ScaleProperty::Apply(GameObject& target, float p) {
  target.transform().localScale = TweenLerp(_from, _to, p);
}

void EulerRotationProperty::Begin(GameObject& target) {
  _from = target.transform().localEulerAngles;
}

void EulerRotationProperty::Apply(GameObject& target, float p) {
  target.transform().localEulerAngles = TweenLerp(_from, _to, p);
}

void AxisRotationProperty::Begin(GameObject& target) {
  _fromEuler = target.transform().localEulerAngles;
  _fromRotation = Affine::Rotation(_fromEuler);
}

void AxisRotationProperty::Apply(GameObject& target, float p) {
  const float angle = _degrees * p;
  target.transform().localEulerAngles =
      angle == 0 ? _fromEuler : EulerAnglesOf(AxisAngleRotation(_axis, angle) * _fromRotation);
}

}  // namespace engine

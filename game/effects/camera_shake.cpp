#include "game/effects/camera_shake.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

namespace game {

namespace {

// A point inside the unit ball, drawn uniformly.
engine::Vec3 InsideUnitSphere(engine::Random& random) {
  for (;;) {
    const engine::Vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                         random.Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
  }
}

}  // namespace

void CameraShake::Awake() {
  if (!camTransform) camTransform = &gameObject();
}

void CameraShake::OnEnable() {
  originalRot = Target().localEulerAngles;
}

engine::Transform& CameraShake::Target() const {
  engine::GameObject* target = camTransform.Get();
  return target ? target->transform() : transform();
}

void CameraShake::Update() {
  engine::Transform& target = Target();
  if (shakeDuration > 0) {
    const engine::Vec3 p = InsideUnitSphere(world().random());
    target.localEulerAngles = {originalRot.x + p.x * shakeAmount, originalRot.y + p.y * shakeAmount,
                               originalRot.z + p.z * shakeAmount};
    shakeDuration -= world().clock().deltaTime * decreaseFactor;
    world().frames().RequestFrame();  // the next frame shakes on, or draws it back at rest
  } else {
    shakeDuration = 0;
    target.localEulerAngles = originalRot;
    if (stopWhenStill) SetEnabled(false);
  }
}

}  // namespace game

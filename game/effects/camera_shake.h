#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

/// Shakes an object's rotation while `shakeDuration` runs down, then puts it back exactly at
/// its rest rotation. The scene sets how long, or code does (the wobble of a wrong move).
class CameraShake : public engine::Component {
 public:
  engine::Ref<engine::GameObject> camTransform;  // the object to shake; none: this one
  float shakeDuration = 0;                       // seconds of shake left
  float shakeAmount = 0.7f;                      // the largest deviation, degrees
  float decreaseFactor = 1.0f;                   // how fast the shake time runs down
  engine::Vec3 originalRot;                      // the rest rotation
  /// Switches itself off once back at rest, so it holds the rotation only while it shakes;
  /// switched on again, it takes the rotation of that moment as its rest.
  bool stopWhenStill = false;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Transform& Target() const;
};

}  // namespace game

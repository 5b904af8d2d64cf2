#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

/// A cloud that drifts between two walls, turning round at each, and gently breathes.
class cloud : public engine::Component {
 public:
  static constexpr float BREATH_SECONDS = 1.0f;
  static constexpr float BREATH_HEIGHT = 0.9f;  // of its height, at the breath's bottom

  engine::Ref<engine::GameObject> leftWall, rightWall;
  float minSpeed = 0.005f, maxSpeed = 0.01f;  // world units per 60th of a second

  void Start() override;
  void Update() override;

  int movingDir() const { return _movingDir; }

 private:
  int _movingDir = 0;  // 0 left, 1 right
  float _speed = 0;
};

}  // namespace game

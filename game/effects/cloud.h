#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

/// A cloud that drifts between two walls, turning round at each, and gently breathes: its height
/// sinks to BREATH_HEIGHT and back, BREATH_SECONDS each way. Both follow the game clock in its
/// own updates at the scenery's frame rate, so a title page with clouds can sleep between frames.
class cloud : public engine::Component {
 public:
  static constexpr float BREATH_SECONDS = 1.0f;
  static constexpr float BREATH_HEIGHT = 0.9f;  // of its height, at the breath's bottom

  engine::Ref<engine::GameObject> leftWall, rightWall;
  float minSpeed = 0.005f, maxSpeed = 0.01f;  // world units per 60th of a second

  void Start() override;
  void Update() override;

  int movingDir() const { return _movingDir; }
  /// The share of its height the cloud has, `seconds` into its breathing (1 at the start).
  static float BreathAt(double seconds);

 private:
  int _movingDir = 0;  // 0 left, 1 right
  float _speed = 0;
  double _breathStart = 0;
  float _height = 1;  // its own vertical scale, which the breath multiplies
};

}  // namespace game

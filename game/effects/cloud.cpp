#include "game/effects/cloud.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/effects/scenery_pace.h"

namespace game {

void cloud::Start() {
  _speed = world().random().Range(minSpeed, maxSpeed);
  _movingDir = world().random().Range(0, 100) % 2;
  if (leftWall && rightWall) {
    engine::Vec3 at = transform().position();
    at.x = world().random().Range(leftWall->transform().position().x,
                                  rightWall->transform().position().x);
    transform().SetPosition(at);
  }
  _breathStart = world().clock().time;
  _height = transform().localScale.y;
}

float cloud::BreathAt(double seconds) {
  // Eased both ways (a cosine), so it turns softly at the bottom and the top of each breath.
  const double depth = 0.5 - 0.5 * std::cos(std::numbers::pi * seconds / BREATH_SECONDS);
  // At 0, 0.5, 1 and 2 seconds this gives 1, 0.95, 0.9 and 1.
  return static_cast<float>(1.0 - (1.0 - BREATH_HEIGHT) * depth);
}

void cloud::Update() {
  const float x = transform().position().x;
  if (leftWall && x < leftWall->transform().position().x)
    _movingDir = 1;
  else if (rightWall && x > rightWall->transform().position().x)
    _movingDir = 0;
  // At speed 0.01, a 60th of a second moves 0.01 and a 20th moves 0.03.
  const float step = _speed * world().clock().deltaTime * SCENERY_FRAMES_PER_SECOND;
  engine::Vec3 at = transform().position();
  at.x += _movingDir == 0 ? -step : step;
  transform().SetPosition(at);
  transform().localScale.y = _height * BreathAt(world().clock().time - _breathStart);
  WakeForScenery(world());
}

}  // namespace game

#include "game/effects/cloud.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/effects/horizontal_infinite_bg.h"

namespace game {

void cloud::Start() {
  _speed = engine::Random::Range(minSpeed, maxSpeed);
  _movingDir = engine::Random::Range(0, 100) % 2;
  if (leftWall && rightWall) {
    engine::Vec3 at = transform().position();
    at.x = engine::Random::Range(leftWall->transform().position().x,
                                 rightWall->transform().position().x);
    transform().SetPosition(at);
  }
  engine::Tween::Scale(*this, {1, BREATH_HEIGHT, 1}, BREATH_SECONDS)
      .PingPong(engine::REPEAT_FOREVER);
}

void cloud::Update() {
  const float x = transform().position().x;
  if (leftWall && x < leftWall->transform().position().x)
    _movingDir = 1;
  else if (rightWall && x > rightWall->transform().position().x)
    _movingDir = 0;
  const float step = _speed * world().clock().deltaTime * SCENERY_FRAMES_PER_SECOND;
  engine::Vec3 at = transform().position();
  at.x += _movingDir == 0 ? -step : step;
  transform().SetPosition(at);
}

}  // namespace game

#include "game/activities/kit/idle_hint.h"

#include "engine/core/world.h"
#include "game/services/ads/ad_cover.h"

namespace game {

void IdleHint::Arm(const engine::World& world) {
  _armed = true;
  Touch(world);
}

void IdleHint::Touch(const engine::World& world) {
  _since = SeenTime(world);
}

bool IdleHint::Due(engine::World& world) const {
  if (!_armed) return false;
  const double idle = SeenTime(world) - _since;
  if (idle > _idleSeconds) return true;
  // Under a card the idle time stands still; the card wakes the screen when it goes.
  if (!AdCoversScreen(world)) world.frames().WakeAt(world.clock().time + _idleSeconds - idle);
  return false;
}

}  // namespace game

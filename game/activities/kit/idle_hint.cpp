#include "game/activities/kit/idle_hint.h"

#include "engine/core/world.h"
#include "game/services/ads/ad_cover.h"

namespace game {

void IdleHint::Arm(const engine::World& world) {
  armed_ = true;
  Touch(world);
}

void IdleHint::Touch(const engine::World& world) {
  since_ = SeenTime(world);
}

bool IdleHint::Due(engine::World& world) const {
  if (!armed_) return false;
  const double idle = SeenTime(world) - since_;
  if (idle > idleSeconds_) return true;
  // Under a card the idle time stands still; the card wakes the screen when it goes.
  if (!AdCoversScreen(world)) world.frames().WakeAt(world.clock().time + idleSeconds_ - idle);
  return false;
}

}  // namespace game

#include "game/activities/kit/idle_hint.h"

#include "engine/core/world.h"

namespace game {

void IdleHint::Arm(const engine::World& world) {
  armed_ = true;
  Touch(world);
}

void IdleHint::Touch(const engine::World& world) {
  since_ = world.clock().time;
}

bool IdleHint::Due(const engine::World& world) const {
  return armed_ && world.clock().time - since_ > idleSeconds_;
}

}  // namespace game

/*
 * Measures idle time from since_ and, while armed but not yet due, asks the frame schedule for a
 * wake-up; a disarmed hint requests none.
 */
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

bool IdleHint::Due(engine::World& world) const {
  if (!armed_) return false;
  if (world.clock().time - since_ > idleSeconds_) return true;
  world.frames().WakeAt(since_ + idleSeconds_);
  return false;
}

}  // namespace game

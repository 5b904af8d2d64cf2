/*
 * Requests a frame 0.05 seconds ahead on the game clock.
 */
#include "game/effects/scenery_pace.h"

#include "engine/core/world.h"

namespace game {

void WakeForScenery(engine::World& world) {
  world.frames().WakeAt(world.clock().time + 1.0 / SCENERY_DRAW_RATE);
}

}  // namespace game

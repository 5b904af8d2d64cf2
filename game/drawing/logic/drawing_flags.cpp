/*
 * Fetches the pointer flags from the world's run state for components to share.
 */
#include "game/drawing/logic/drawing_flags.h"

#include "engine/core/world.h"

namespace Fernhollow::Brushvale::Logic {

DrawingFlags& DrawingFlags::Of(engine::World& world) {
  return world.RunState<DrawingFlags>();
}

}  // namespace Fernhollow::Brushvale::Logic

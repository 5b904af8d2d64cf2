#include "game/drawing/section/drawing_flags.h"

#include "engine/core/world.h"

namespace game::drawing {

DrawingFlags& DrawingFlags::Of(engine::World& world) {
  return world.RunState<DrawingFlags>();
}

}  // namespace game::drawing

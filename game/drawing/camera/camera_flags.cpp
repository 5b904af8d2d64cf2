#include "game/drawing/camera/camera_flags.h"

#include "engine/core/world.h"

namespace game::drawing {

CameraFlags& CameraFlags::Of(engine::World& world) {
  return world.RunState<CameraFlags>();
}

}  // namespace game::drawing

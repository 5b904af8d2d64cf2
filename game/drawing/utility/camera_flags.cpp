/*
 * Reaches the run's one shared CameraFlags by reference, so writes persist for other users.
 */
#include "game/drawing/utility/camera_flags.h"

#include "engine/core/world.h"

namespace Fernhollow::Brushvale::Utility {

CameraFlags& CameraFlags::Of(engine::World& world) {
  return world.RunState<CameraFlags>();
}

}  // namespace Fernhollow::Brushvale::Utility

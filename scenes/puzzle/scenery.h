#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace scenes {

/// A decoration a child can pull about, in the canvas units of the 1280 x 768 reference. Each
/// scene places its own where its buttons leave room (see scenery_places.h).
struct SceneryDecoration {
  const char* name;
  const char* picture;
  engine::Vec2 at, size;
};

/// The living garden behind the title page and the activity menu: two bands of hills gliding by
/// at their own speeds, clouds drifting and breathing in the sky, and a sun, trees and flowers a
/// child can pull about and watch spring back. The hills and clouds are world sprites of the
/// camera's view, so they cover any screen shape without stretching; the decorations lie on a
/// canvas of their own in the camera's space, below the page's own canvases, fitted to the
/// layout area like the page's buttons, so they keep clear of them on every screen shape. The
/// flowers in the grass are on every page; `decorations` are the page's own (its sun and trees).
void BuildScenery(engine::World& world, engine::Camera& camera,
                  std::span<const SceneryDecoration> decorations);

}  // namespace scenes

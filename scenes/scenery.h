#pragma once

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace scenes {

/// The living garden behind the title page and the activity menu: two bands of hills gliding by
/// at their own speeds, clouds drifting and breathing in the sky, and a sun, trees and flowers a
/// child can pull about and watch spring back. The hills and clouds are world sprites of the
/// camera's view, so they cover any screen shape without stretching; the decorations lie on a
/// canvas of their own in the camera's space, below the page's own canvases.
void BuildScenery(engine::World& world, engine::Camera& camera);

}  // namespace scenes

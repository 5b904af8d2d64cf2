#pragma once

#include <functional>

#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game::drawing {
class UIEvents;
}

namespace scenes {

/// What each scene of the drawing section starts with.
struct DrawingScene {
  engine::Camera& camera;
  engine::Transform& root;     // the screen canvas
  engine::GameObject& holder;  // carries the section's events
  game::drawing::UIEvents& events;
};

/// The run's kept objects, the picture catalogue, the ad layer and the music and effects pair;
/// a camera, a screen canvas and the events object named `holderName`; the scene-start ads; and
/// the back key, which does what `back` does (the scene's own back button).
DrawingScene BuildDrawingScene(engine::World& world, const char* holderName,
                               engine::Color background,
                               std::function<void(game::drawing::UIEvents&)> back);

}  // namespace scenes

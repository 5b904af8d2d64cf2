#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/ui_builders.h"
#include "game/drawing/screens/ui_events.h"

namespace engine {
class Camera;
class Transform;
class World;
}  // namespace engine

namespace scenes {

/// What each scene of the drawing section starts with; `Events` are the scene's own events.
template <class Events>
struct DrawingScene {
  engine::Camera& camera;
  engine::Transform& root;     // the screen canvas
  engine::GameObject& holder;  // carries the scene's events
  Events& events;
};

/// The run's kept objects, the picture catalogue and the ad layer; a camera, a screen canvas
/// and the object named `holderName` that is to carry the scene's events.
DrawingScene<engine::GameObject> StartDrawingScene(engine::World& world, const char* holderName,
                                                   engine::Color background);
/// The click sound of `events`, the scene-start ads, the back key, which does what `back`
/// does (the scene's own back button), and the music and effects pair.
void FinishDrawingScene(engine::World& world, engine::GameObject& holder,
                        game::drawing::UIEvents& events, std::function<void()> back);

/// A drawing scene whose holder carries `Events`.
template <class Events>
DrawingScene<Events> BuildDrawingScene(engine::World& world, const char* holderName,
                                       engine::Color background,
                                       std::function<void(Events&)> back) {
  DrawingScene<engine::GameObject> started = StartDrawingScene(world, holderName, background);
  auto& events = started.holder.AddComponent<Events>();
  FinishDrawingScene(world, started.holder, events,
                     engine::ui_build::Bind(events, std::move(back)));
  return {started.camera, started.root, started.holder, events};
}

}  // namespace scenes

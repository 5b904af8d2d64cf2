#pragma once

#include <string>

namespace engine {

class FrameSchedule;
class World;

/// An engine module that takes part in the frame (input, tweens, layout, physics, rendering,
/// audio). Each hook runs at its place in the frame; see World::Step for the order.
class System {
 public:
  virtual ~System() = default;
  /// Input and pointer events, after the main-thread queue ran.
  virtual void BeginFrame(World&) {}
  /// After each fixed step's FixedUpdate calls.
  virtual void AfterFixedStep(World&) {}
  /// With the routines, after Update (tweens).
  virtual void Animate(World&, float /*deltaTime*/) {}
  /// After LateUpdate (layout, trigger contacts).
  virtual void AfterLateUpdate(World&) {}
  virtual void Render(World&) {}
  /// After a scene change: the old scene's objects are gone, the new scene has woken.
  virtual void SceneLoaded(World&) {}
  /// The scene is likely to load soon (a fade towards it began, the way to it opened): work it
  /// will need may start now, out of the frame that builds it.
  virtual void SceneComing(World&, const std::string& /*sceneName*/) {}
  /// At the very end of the frame: asks for the next frame if this module has work that moves
  /// with time, or names when it is next due (see FrameSchedule).
  virtual void ReportPending(const World&, FrameSchedule&) const {}
};

}  // namespace engine

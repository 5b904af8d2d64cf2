#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"

namespace testing_support {

/// Drives a real world headless on a simulated clock: frames of a fixed length, so every
/// "after one second" in a test is exact and instant. The world has a 1280 x 768 screen, input,
/// the event system, layouts and 2D physics; taps and drags go through the real event system.
class SceneHarness {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit SceneHarness(engine::InputMode mode = engine::InputMode::Desktop);
  ~SceneHarness();

  engine::World& world() { return *_world; }
  engine::InputState& input() { return *_input; }

  /// Registers a scene built by the function and loads it now.
  void LoadScene(const std::string& name, engine::SceneBuilder builder);
  /// Loads a registered scene now.
  void LoadScene(const std::string& name);

  void StepFrames(int frames, float frameSeconds = kFrame);
  /// Steps frames for the given game time (rounded up to whole frames).
  void StepSeconds(double seconds, float frameSeconds = kFrame);
  /// Steps until the condition holds; false if it still fails after maxSeconds of game time.
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds,
                float frameSeconds = kFrame);
  double time() const { return _world->clock().time; }

  // --- pointer input, on the simulated clock -------------------------------------------------
  // The pointer is the mouse on a desktop harness and finger 0 on a touch harness. Each call
  // feeds the input and steps one frame, so the event system sees it at once.
  void PointerDown(engine::Vec2 screen);
  void PointerMove(engine::Vec2 screen);
  void PointerUp(engine::Vec2 screen);
  /// Where the object appears on the screen: a UI object's rect centre through its canvas, else
  /// the centre of its 2D collider (or its position) through the main camera.
  engine::Vec2 ScreenPointOf(const engine::GameObject& object) const;
  /// Press and release at the object's centre.
  void Tap(const engine::GameObject& object) { TapAt(ScreenPointOf(object)); }
  void TapAt(engine::Vec2 screen);
  /// Press at `from`, move to `to` in even steps over `frames` frames, release there.
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
  void DragObject(const engine::GameObject& object, engine::Vec2 toScreen, int frames = 10) {
    Drag(ScreenPointOf(object), toScreen, frames);
  }

 private:
  std::unique_ptr<engine::World> _world;
  engine::InputState* _input = nullptr;
};

}  // namespace testing_support

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/world.h"

namespace testing_support {

/// Drives a real world headless on a simulated clock: frames of a fixed length, so every
/// "after one second" in a test is exact and instant.
class SceneHarness {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  SceneHarness();
  ~SceneHarness();

  engine::World& world() { return *world_; }

  /// Registers a scene built by the function and loads it now.
  void LoadScene(const std::string& name, engine::SceneBuilder builder);
  /// Loads a registered scene now.
  void LoadScene(const std::string& name);

  void StepFrames(int frames, float frameSeconds = kFrame);
  /// Steps frames for the given game time (rounded up to whole frames).
  void StepSeconds(double seconds, float frameSeconds = kFrame);
  /// Steps until the condition holds; false if it still fails after maxSeconds of game time.
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds, float frameSeconds = kFrame);
  double time() const { return world_->clock().time; }

 private:
  std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support

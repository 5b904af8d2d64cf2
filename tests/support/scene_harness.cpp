#include "tests/support/scene_harness.h"

#include <cmath>

namespace testing_support {

SceneHarness::SceneHarness() : world_(std::make_unique<engine::World>()) {}

SceneHarness::~SceneHarness() = default;

void SceneHarness::LoadScene(const std::string& name, engine::SceneBuilder builder) {
  world_->RegisterScene(name, std::move(builder));
  world_->LoadSceneNow(name);
}

void SceneHarness::LoadScene(const std::string& name) { world_->LoadSceneNow(name); }

void SceneHarness::StepFrames(int frames, float frameSeconds) {
  for (int i = 0; i < frames; ++i) world_->Step(frameSeconds);
}

void SceneHarness::StepSeconds(double seconds, float frameSeconds) {
  StepFrames(static_cast<int>(std::ceil(seconds / frameSeconds - 1e-6)), frameSeconds);
}

bool SceneHarness::RunUntil(const std::function<bool()>& condition, double maxSeconds, float frameSeconds) {
  const double end = time() + maxSeconds;
  while (!condition()) {
    if (time() >= end) return false;
    world_->Step(frameSeconds);
  }
  return true;
}

}  // namespace testing_support

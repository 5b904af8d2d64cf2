#include "tests/support/scene_harness.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_setup.h"

namespace testing_support {

SceneHarness::SceneHarness(engine::InputMode mode) : _world(std::make_unique<engine::World>()) {
  _world->Add(std::make_unique<engine::Screen>());
  engine::InstallInteraction(*_world, mode);
  _input = _world->Get<engine::InputState>();
}

SceneHarness::~SceneHarness() = default;

void SceneHarness::LoadScene(const std::string& name, engine::SceneBuilder builder) {
  _world->RegisterScene(name, std::move(builder));
  _world->LoadSceneNow(name);
}

void SceneHarness::LoadScene(const std::string& name) {
  _world->LoadSceneNow(name);
}

void SceneHarness::StepFrames(int frames, float frameSeconds) {
  for (int i = 0; i < frames; ++i) _world->Step(frameSeconds);
}

void SceneHarness::StepSeconds(double seconds, float frameSeconds) {
  // The small slack keeps rounding noise from adding a frame: a quotient of 3.0000005 gives 3
  // frames, while 2.4 still rounds up to 3.
  StepFrames(static_cast<int>(std::ceil(seconds / frameSeconds - 1e-6)), frameSeconds);
}

bool SceneHarness::RunUntil(const std::function<bool()>& condition, double maxSeconds,
                            float frameSeconds) {
  const double end = time() + maxSeconds;
  while (!condition()) {
    if (time() >= end) return false;
    _world->Step(frameSeconds);
  }
  return true;
}

void SceneHarness::PointerDown(engine::Vec2 screen) {
  if (_input->mode() == engine::InputMode::Touch) {
    _input->TouchDown(0, screen);
  } else {
    _input->MouseButton(0, true, screen);
  }
  StepFrames(1);
}

void SceneHarness::PointerMove(engine::Vec2 screen) {
  if (_input->mode() == engine::InputMode::Touch) {
    _input->TouchMoved(0, screen);
  } else {
    _input->MouseMoved(screen);
  }
  StepFrames(1);
}

void SceneHarness::PointerUp(engine::Vec2 screen) {
  if (_input->mode() == engine::InputMode::Touch) {
    _input->TouchUp(0, screen);
  } else {
    _input->MouseButton(0, false, screen);
  }
  StepFrames(1);
}

engine::Vec2 SceneHarness::ScreenPointOf(const engine::GameObject& object) const {
  _world->MakeCurrent();
  const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
  if (const engine::RectTransform* rect = engine::RectOf(object); rect && canvas) {
    engine::Canvas::RefreshAll(*_world);
    return canvas->WorldToScreenPoint(rect->TransformPoint(rect->rect().center()));
  }
  engine::Vec3 world = object.transform().position();
  if (const auto* collider = object.GetComponent<engine::Collider2D>()) {
    const engine::Rect bounds = collider->WorldBounds();
    world = {bounds.center().x, bounds.center().y, world.z};
  }
  const engine::Camera* camera = engine::Camera::main();
  return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
}

void SceneHarness::TapAt(engine::Vec2 screen) {
  PointerDown(screen);
  PointerUp(screen);
}

void SceneHarness::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
  PointerDown(from);
  // A count of zero or less still gets one move, which lands on the target before the release.
  frames = std::max(1, frames);
  // Starts at 1 because the press already stands at the start: 4 frames from x 100 to 200 visit
  // 125, 150, 175 and 200.
  for (int i = 1; i <= frames; ++i)
    PointerMove(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  PointerUp(to);
}

}  // namespace testing_support

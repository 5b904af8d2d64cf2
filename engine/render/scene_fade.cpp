#include "engine/render/scene_fade.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"

namespace engine {

void SceneFade::Start(World& world, std::string sceneName, Color color, float speed) {
  if (IsFading(world)) return;
  if (speed <= 0) {
    world.LoadScene(sceneName);
    return;
  }
  // The fade out hides the time the next scene's pictures take to decode.
  world.PrepareScene(sceneName);
  world.Build([&] {
    GameObject& object = world.CreateObject("SceneFade");
    world.DontDestroyOnLoad(object);
    auto& cover = object.AddComponent<SceneFadeCover>();
    cover.sceneName = std::move(sceneName);
    cover.color = color;
    cover.speed = speed;
  });
}

bool SceneFade::IsFading(const World& world) {
  return world.FindObjectOfType<SceneFadeCover>() != nullptr;
}

void SceneFadeCover::Update() {
  world().frames().RequestFrame();
  const float step = speed * world().clock().frameDeltaTime;
  if (!_loaded) {
    _cover = std::min(1.0f, _cover + step);
    // Fully covered: this frame still shows the old scene under full cover; the new scene
    // arrives at the end of the frame.
    if (_cover >= 1) {
      world().LoadScene(sceneName);
      _loaded = true;
    }
    return;
  }
  _cover = std::max(0.0f, _cover - step);
  if (_cover <= 0) world().Destroy(gameObject());
}

void SceneFadeCover::Draw(DrawContext& context) const {
  if (_cover <= 0) return;
  const Vec2 s = context.targetSize;
  const Vec2 corners[4] = {{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}};
  context.list.AddQuad(nullptr, corners, {0, 0, 1, 1},
                       {color.r, color.g, color.b, color.a * _cover});
}

}  // namespace engine

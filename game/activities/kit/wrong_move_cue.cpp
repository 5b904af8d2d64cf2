#include "game/activities/kit/wrong_move_cue.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "engine/ui/ui_raycast.h"
#include "game/effects/camera_shake.h"

namespace game {

namespace {

// The ring of a missed tap: it springs up a little and fades out, then removes itself.
class TapMark : public engine::Component {
 public:
  void Update() override {
    _age += world().clock().deltaTime;
    const float t = std::min(_age / WrongMoveCue::MARK_SECONDS, 1.0f);
    const float scale = 0.7f + 0.3f * std::min(t * 4, 1.0f);
    transform().localScale = {scale, scale, 1};
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->color.a = 1 - t * t;
    if (t >= 1)
      world().Destroy(gameObject());
    else
      world().frames().RequestFrame();
  }

 private:
  float _age = 0;
};

}  // namespace

void WrongMoveCue::Wobble(engine::GameObject& object) {
  auto* shake = object.GetComponent<CameraShake>();
  if (!shake) {
    shake = &object.AddComponent<CameraShake>();
    shake->shakeAmount = WOBBLE_DEGREES;
    shake->stopWhenStill = true;
  } else if (!shake->enabled()) {
    shake->SetEnabled(true);  // takes the rotation it rests at now
  }
  shake->shakeDuration = WOBBLE_SECONDS;
  object.world().frames().RequestFrame();
}

void WrongMoveCue::MarkTap(engine::GameObject& over, engine::Vec2 screen) {
  engine::Vec3 at;
  if (!engine::RectTransformUtility::ScreenPointToWorldPointAtObject(over.transform(), screen, at))
    return;
  engine::World& world = over.world();
  engine::GameObject& mark = engine::CreateUIObject(world, "MissMark", &over.transform());
  if (auto* rect = engine::RectOf(mark)) rect->SetSizeDelta({MARK_SIDE, MARK_SIDE});
  mark.transform().SetPosition({at.x, at.y, over.transform().position().z});
  engine::Image& ring = engine::ui_build::Picture(mark, MARK_PICTURE);
  ring.raycastTarget = false;
  mark.AddComponent<TapMark>();
  world.frames().RequestFrame();
}

}  // namespace game

#include "game/drawing/section/common_util.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace game::drawing {

engine::AudioSource* CommonUtil::PlayOneShotClipAt(engine::World& world,
                                                   const engine::AudioClipPtr& clip,
                                                   engine::Vec3 position, float volume) {
  if (!clip || volume == 0) return nullptr;
  engine::GameObject& holder = world.CreateObject("one shot audio");
  holder.transform().SetPosition(position);
  auto& source = holder.AddComponent<engine::AudioSource>();
  source.clip = clip;
  source.volume = volume;
  source.loop = false;
  source.Play();
  engine::Ref<engine::GameObject> self(holder);
  engine::Tween::DelayedCall(source, clip->length, [self] {
    if (self) self->world().Destroy(*self);
  });
  return &source;
}

}  // namespace game::drawing

#include "game/drawing/section/audio_sources.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game::drawing {

namespace {
struct KeptSources {
  engine::Ref<AudioSources> instance;
};
}  // namespace

AudioSources* AudioSources::Instance(engine::World& world) {
  return world.RunState<KeptSources>().instance.Get();
}

engine::AudioSource* AudioSources::KeptSFX(engine::World& world) {
  const AudioSources* kept = Instance(world);
  return kept ? kept->SFXAudioSource() : nullptr;
}

void AudioSources::Awake() {
  engine::World& world = gameObject().world();
  auto& kept = world.RunState<KeptSources>().instance;
  if (kept && kept.Get() != this) {
    world.Destroy(gameObject());
    return;
  }
  kept = this;
  audioSources.clear();
  for (engine::AudioSource* source : gameObject().GetComponents<engine::AudioSource>())
    audioSources.emplace_back(source);
  world.DontDestroyOnLoad(gameObject());
}

void AudioSources::OnDestroy() {
  auto& kept = gameObject().world().RunState<KeptSources>().instance;
  if (kept.Get() == this) kept = nullptr;
}

engine::AudioSource* AudioSources::Source(size_t index) const {
  return index < audioSources.size() ? audioSources[index].Get() : nullptr;
}

}  // namespace game::drawing

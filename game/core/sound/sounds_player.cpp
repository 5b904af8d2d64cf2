#include "game/core/sound/sounds_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

SoundsPlayer* SoundsPlayer::Find(const engine::World& world) {
  engine::GameObject* holder = world.FindWithTag(TAG);
  return holder ? holder->GetComponent<SoundsPlayer>() : nullptr;
}

void SoundsPlayer::PlayWinSound() {
  PlayWinSoundEffect();
  StartCoroutine(WinVoiceLater());
}

engine::Routine SoundsPlayer::WinVoiceLater() {
  auto delayed = engine::Wait(WIN_VOICE_DELAY);
  co_await delayed;
  PlayWinVoice();
}

void SoundsPlayer::PlayOnce(const engine::AudioClipPtr& clip) const {
  // A missing clip or source stays silent; the loader already told the developer.
  if (engine::AudioSource* source = oneShotAudioSource.Get(); source && clip)
    source->PlayOneShot(clip);
}

}  // namespace game

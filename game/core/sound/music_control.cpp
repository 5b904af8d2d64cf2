#include "game/core/sound/music_control.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

void MusicControl::Start() {
  if (engine::GameObject* music = world().FindWithTag(MUSIC_TAG))
    bgMusicAudioSource = music->GetComponent<engine::AudioSource>();
}

void MusicControl::OnMusicToggled(bool value) {
  engine::AudioSource* music = bgMusicAudioSource.Get();
  if (!music) return;
  if (!value) {
    music->Pause();
  } else if (!music->isPlaying()) {
    music->Play();
  }
}

}  // namespace game

/*
 * Pauses or plays the tagged background music when the toggle changes, and stores the choice in
 * the preferences.
 */
#include "game/core/sound/music_control.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/sound/music_preference.h"

namespace game {

void MusicControl::Start() {
  if (engine::GameObject* music = world().FindWithTag(MUSIC_TAG))
    bgMusicAudioSource = music->GetComponent<engine::AudioSource>();
}

void MusicControl::OnMusicToggled(bool value) {
  // Stored before the source is checked, so the choice is kept even when no music source was
  // found.
  RememberMusicWanted(world(), value);
  engine::AudioSource* music = bgMusicAudioSource.Get();
  if (!music) return;
  if (!value) {
    music->Pause();
  } else if (!music->isPlaying()) {
    music->Play();
  }
}

}  // namespace game

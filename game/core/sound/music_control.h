#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The music toggle: pauses the background music and lets it go on where it stopped. The music
/// plays from the source on the object tagged "BGMusicAudioSource".
class MusicControl : public engine::Component {
 public:
  static constexpr const char* MUSIC_TAG = "BGMusicAudioSource";

  engine::Ref<engine::AudioSource> bgMusicAudioSource;  // found by its tag when starting

  void Start() override;
  /// Bound to the music toggle: false pauses, true plays unless the music already plays.
  void OnMusicToggled(bool value);
};

}  // namespace game

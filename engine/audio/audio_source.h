#pragma once

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSystem;

/// Which of the game's two volumes a source follows: its music, or its sound effects (every
/// other sound, so a source made anywhere is an effect unless it says otherwise).
enum class AudioChannel { Effects, Music };

/// Plays clips from its object. `Play` has one voice (a new Play restarts it; after Pause it
/// continues where it stopped); each `PlayOneShot` adds a voice of its own, so one-shots
/// overlap rather than cut each other off. Pause, UnPause and Stop act on all of the source's
/// voices. A source that is hidden or disabled stops; with `playOnAwake` it plays `clip` again
/// each time it becomes live.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  float volume = 1;  // 0..1
  bool loop = false;
  bool playOnAwake = false;
  AudioChannel channel = AudioChannel::Effects;

  void Play();
  /// Plays the clip once at `volume` × volumeScale, beside whatever else the source plays.
  /// Nothing for a missing clip.
  void PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale = 1);
  void Pause();
  void UnPause();
  void Stop();
  /// Whether any of its voices is sounding (false while paused).
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioSystem* Audio() const;
  VoiceId _voice = 0;  // the voice of Play
};

}  // namespace engine

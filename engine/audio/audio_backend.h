#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/audio/audio_clip.h"

namespace engine {

/// One playing instance of a clip. Ids are never reused.
using VoiceId = std::uint64_t;

/// What makes the sound. The AudioSystem keeps time and state on the game clock and tells the
/// backend only what to start, pause, resume, stop and how loud; a backend never decides when a
/// sound has ended as far as the game is concerned.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  /// Fills `clip.samples` from the file (already checked to be a WAV file); false when it
  /// cannot be read.
  virtual bool LoadSamples(const std::filesystem::path& file, AudioClip& clip) = 0;

  enum class Start { OneShot, Play };
  /// `volume` is the final level 0..1 (mute and every scale applied).
  virtual void Play(VoiceId voice, const AudioClip& clip, Start kind, float volume, bool loop) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  /// Stops the voice before its end.
  virtual void Stop(VoiceId voice) = 0;
  /// The voice has come to its end on the game clock; forget it.
  virtual void Release(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
};

}  // namespace engine

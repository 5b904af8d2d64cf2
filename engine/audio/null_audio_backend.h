#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

struct Clock;

/// Plays nothing and writes down what it was asked to play, and when (game time): what the
/// tests and the headless runs hear.
class NullAudioBackend : public AudioBackend {
 public:
  explicit NullAudioBackend(const Clock& clock) : _clock(clock) {}

  enum class Kind { OneShot, Play, Pause, UnPause, Stop };
  struct Event {
    double time;
    std::string clip;
    Kind kind;
    float volume;  // the level at that moment (0 while muted)
  };
  const std::vector<Event>& events() const { return _events; }
  /// Events of one kind, and of one clip unless `clip` is empty.
  int Count(Kind kind, const std::string& clip = {}) const;
  void ClearEvents() { _events.clear(); }

  bool LoadSamples(const std::filesystem::path& file, AudioClip& clip) override;
  void Play(VoiceId voice, const AudioClip& clip, Start kind, float volume, bool loop) override;
  void Pause(VoiceId voice) override { Record(voice, Kind::Pause); }
  void Resume(VoiceId voice) override { Record(voice, Kind::UnPause); }
  void Stop(VoiceId voice) override;
  void Release(VoiceId voice) override { _voices.erase(voice); }
  void SetVolume(VoiceId voice, float volume) override;

 private:
  struct Voice {
    std::string clip;
    float volume;
  };
  void Record(VoiceId voice, Kind kind);

  const Clock& _clock;
  std::map<VoiceId, Voice> _voices;
  std::vector<Event> _events;
};

}  // namespace engine

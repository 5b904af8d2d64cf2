#include "engine/audio/null_audio_backend.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace engine {

int NullAudioBackend::Count(Kind kind, const std::string& clip) const {
  return static_cast<int>(std::count_if(_events.begin(), _events.end(), [&](const Event& e) {
    return e.kind == kind && (clip.empty() || e.clip == clip);
  }));
}

bool NullAudioBackend::LoadSamples(const std::filesystem::path&, AudioClip&) {
  return true;
}

void NullAudioBackend::Play(VoiceId voice, const AudioClip& clip, Start kind, float volume, bool) {
  _voices[voice] = {clip.name, volume};
  _events.push_back(
      {_clock.time, clip.name, kind == Start::OneShot ? Kind::OneShot : Kind::Play, volume});
}

void NullAudioBackend::Stop(VoiceId voice) {
  Record(voice, Kind::Stop);
  _voices.erase(voice);
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = volume;
}

void NullAudioBackend::Record(VoiceId voice, Kind kind) {
  if (auto it = _voices.find(voice); it != _voices.end())
    _events.push_back({_clock.time, it->second.clip, kind, it->second.volume});
}

}  // namespace engine

/*
 * Turns play, pause, resume and stop requests into events stamped with game time. Play stores the
 * clip's name and level under the voice id, so that later events can name the clip; once Stop or
 * Release drops that entry, calls for the id record nothing.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace engine {

int NullAudioBackend::Count(Kind kind, const std::string& clip) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& e) {
    return e.kind == kind && (clip.empty() || e.clip == clip);
  }));
}

bool NullAudioBackend::LoadSamples(const std::filesystem::path&, AudioClip&) {
  return true;
}

void NullAudioBackend::Play(VoiceId voice, const AudioClip& clip, Start kind, float volume, bool) {
  voices_[voice] = {clip.name, volume};
  events_.push_back(
      {clock_.time, clip.name, kind == Start::OneShot ? Kind::OneShot : Kind::Play, volume});
}

void NullAudioBackend::Stop(VoiceId voice) {
  // Recorded before the erase, because Record takes the name and level from the entry.
  Record(voice, Kind::Stop);
  voices_.erase(voice);
}

// Adds no event; the new level shows in the voice's next one.
void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::Record(VoiceId voice, Kind kind) {
  if (auto it = voices_.find(voice); it != voices_.end())
    events_.push_back({clock_.time, it->second.clip, kind, it->second.volume});
}

}  // namespace engine

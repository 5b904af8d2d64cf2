#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace engine {

AudioSystem* AudioSource::Audio() const {
  if (!IsActiveAndEnabled()) return nullptr;  // a hidden source makes no sound
  return AudioSystem::Of(world());            // without one, writes one developer line per world
}

void AudioSource::Play() {
  AudioSystem* audio = Audio();
  if (!audio || !clip) return;
  if (_voice && audio->IsPaused(_voice)) {
    audio->ResumeAll(*this);
    return;
  }
  if (_voice) audio->Stop(_voice);
  _voice = audio->Start(*this, clip, 1, AudioBackend::Start::Play, loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
  if (AudioSystem* audio = Audio(); audio && oneShotClip)
    audio->Start(*this, oneShotClip, volumeScale, AudioBackend::Start::OneShot, false);
}

void AudioSource::Pause() {
  if (AudioSystem* audio = Audio()) audio->PauseAll(*this);
}

void AudioSource::UnPause() {
  if (AudioSystem* audio = Audio()) audio->ResumeAll(*this);
}

void AudioSource::Stop() {
  // Also while the source is being hidden: look the system up directly.
  if (auto* audio = world().Get<AudioSystem>()) audio->StopAll(*this);
  _voice = 0;
}

bool AudioSource::isPlaying() const {
  const auto* audio = world().Get<AudioSystem>();
  return audio && audio->IsPlaying(*this);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace engine

#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/wav_header.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {
// Frame times summed in floats drift by a few ulps; a one-second clip ends on the 60th frame.
constexpr double kTolerance = 1e-6;

struct MissingAudioWarning {
  bool written = false;
};

// NaN and infinities become silence; std::clamp alone would hand NaN straight back.
float Level01(float v) {
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, std::filesystem::path resourceRoot,
                         const Clock& clock)
    : _backend(std::move(backend)), _root(std::move(resourceRoot)), _clock(clock) {}

AudioSystem::~AudioSystem() {
  for (const Voice& v : _voices) _backend->Stop(v.id);
}

AudioSystem* AudioSystem::Current() {
  return Of(World::Current());
}

AudioSystem* AudioSystem::Of(World& world) {
  if (auto* audio = world.Get<AudioSystem>()) return audio;
  auto& warning = world.RunState<MissingAudioWarning>();
  if (!warning.written) {
    warning.written = true;
    Log::Error("Audio: this world has no AudioSystem; sounds are not played");
  }
  return nullptr;
}

AudioClipPtr AudioSystem::Load(std::string_view path) {
  if (auto it = _clips.find(path); it != _clips.end()) return it->second;
  AudioClipPtr& slot = _clips[std::string(path)];
  std::filesystem::path file = _root / std::filesystem::path(path);
  if (file.extension() != ".wav") file += ".wav";
  const std::optional<WavInfo> info = ReadWavHeader(file);
  if (!info) {
    // Without the folder every sound is missing: one line says so, not one per sound.
    std::error_code error;
    if (!std::filesystem::is_directory(_root, error)) {
      if (!_rootMissingLogged)
        Log::Warning("Audio: the resources folder " + _root.string() + " is missing; no sounds");
      _rootMissingLogged = true;
    } else {
      Log::Warning("Audio: no readable WAV sound for \"" + std::string(path) + "\" at " +
                   file.string());
    }
    return slot;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = file.stem().string();
  clip->length = static_cast<float>(info->seconds());
  if (!_backend->LoadSamples(file, *clip)) {
    Log::Warning("Audio: the sound \"" + std::string(path) + "\" could not be decoded");
    return slot;
  }
  slot = std::move(clip);
  return slot;
}

AudioClipPtr AudioSystem::LoadClip(World& world, std::string_view path) {
  AudioSystem* audio = Of(world);
  return audio ? audio->Load(path) : nullptr;
}

AudioClipPtr AudioSystem::LoadClip(std::string_view path) {
  return LoadClip(World::Current(), path);
}

float AudioSystem::LevelOf(const Voice& voice) const {
  const AudioSource* source = voice.source.Get();
  if (_muted || !source) return 0;
  return Level01(Level01(source->volume) * voice.volumeScale * channelVolume(source->channel));
}

void AudioSystem::SyncLevel(Voice& voice) {
  const float level = LevelOf(voice);
  if (level == voice.level) return;
  voice.level = level;
  _backend->SetVolume(voice.id, level);
}

void AudioSystem::SetMuted(bool muted) {
  _muted = muted;
  for (Voice& v : _voices) SyncLevel(v);
}

void AudioSystem::SetChannelVolume(AudioChannel channel, float volume) {
  (channel == AudioChannel::Music ? _musicVolume : _effectsVolume) = Level01(volume);
  for (Voice& v : _voices) SyncLevel(v);
}

float AudioSystem::channelVolume(AudioChannel channel) const {
  return channel == AudioChannel::Music ? _musicVolume : _effectsVolume;
}

VoiceId AudioSystem::Start(AudioSource& source, AudioClipPtr clip, float volumeScale,
                           AudioBackend::Start kind, bool loop) {
  if (!clip) return 0;
  Voice voice{_nextVoice++,
              Ref<AudioSource>(&source),
              std::move(clip),
              volumeScale,
              loop,
              _clock.frameCount,
              0};
  voice.level = LevelOf(voice);
  _backend->Play(voice.id, *voice.clip, kind, voice.level, loop);
  _voices.push_back(std::move(voice));
  return _voices.back().id;
}

template <class Match, class Act>
void AudioSystem::ForEachOf(Match&& match, Act&& act) {
  for (Voice& v : _voices)
    if (match(v)) act(v);
}

void AudioSystem::Stop(VoiceId voice) {
  std::erase_if(_voices, [&](const Voice& v) {
    if (v.id != voice) return false;
    _backend->Stop(v.id);
    return true;
  });
}

void AudioSystem::StopAll(const AudioSource& source) {
  std::erase_if(_voices, [&](const Voice& v) {
    if (v.source.Get() != &source) return false;
    _backend->Stop(v.id);
    return true;
  });
}

void AudioSystem::PauseAll(const AudioSource& source) {
  ForEachOf([&](const Voice& v) { return v.source.Get() == &source && !v.paused; },
            [&](Voice& v) {
              v.paused = true;
              _backend->Pause(v.id);
            });
}

void AudioSystem::ResumeAll(const AudioSource& source) {
  ForEachOf([&](const Voice& v) { return v.source.Get() == &source && v.paused; },
            [&](Voice& v) {
              v.paused = false;
              SyncLevel(v);
              _backend->Resume(v.id);
            });
}

bool AudioSystem::IsPaused(VoiceId voice) const {
  return std::any_of(_voices.begin(), _voices.end(),
                     [&](const Voice& v) { return v.id == voice && v.paused; });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  return std::any_of(_voices.begin(), _voices.end(),
                     [&](const Voice& v) { return v.source.Get() == &source && !v.paused; });
}

void AudioSystem::Animate(World&, float deltaTime) {
  std::erase_if(_voices, [&](Voice& v) {
    if (!v.source) {
      _backend->Stop(v.id);  // its source went without stopping it
      return true;
    }
    if (v.paused) return false;
    if (v.startFrame != _clock.frameCount) v.elapsed += deltaTime;
    if (!v.loop && v.elapsed + kTolerance >= v.clip->length) {
      _backend->Release(v.id);
      return true;
    }
    SyncLevel(v);
    return false;
  });
}

AudioSystem& InstallNullAudio(World& world, std::filesystem::path resourceRoot) {
  return world.Add(std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>(world.clock()),
                                                 std::move(resourceRoot), world.clock()));
}

}  // namespace engine

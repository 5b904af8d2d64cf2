#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/system.h"

namespace engine {

class AudioSource;
struct Clock;
class World;

/// The sound of one world: clips by resource path, and every playing voice of every audio
/// source. A voice's time runs on the game clock (from the frame after it started, while it is
/// not paused), so whether a source is playing is exact in tests and the same on every backend;
/// the backend only makes the sound.
class AudioSystem : public System {
 public:
  AudioSystem(std::unique_ptr<AudioBackend> backend, std::filesystem::path resourceRoot,
              const Clock& clock);
  ~AudioSystem() override;

  /// The running world's audio; nullptr (and one developer log line per world) when it has none.
  static AudioSystem* Current();
  /// The same for a given world.
  static AudioSystem* Of(World& world);

  /// "Sounds/click" is <root>/Sounds/click.wav. Read on first use and kept; a missing or
  /// unreadable file gives nullptr and one warning line for that path, never more.
  AudioClipPtr Load(std::string_view path);
  /// The same, on the world's audio; nullptr when there is none.
  static AudioClipPtr LoadClip(World& world, std::string_view path);
  /// The same on the running world, for code with no world at hand.
  static AudioClipPtr LoadClip(std::string_view path);
  const std::filesystem::path& root() const { return _root; }

  /// Silences every sound, playing or to come; sounds keep their time, so game logic that asks
  /// whether a source plays is not changed by it.
  void SetMuted(bool muted);
  bool muted() const { return _muted; }
  /// The volume (0..1) every source of the channel is played at, times its own volume; playing
  /// sounds follow at once.
  void SetChannelVolume(AudioChannel channel, float volume);
  float channelVolume(AudioChannel channel) const;

  AudioBackend& backend() { return *_backend; }

  // --- voices, for AudioSource ---------------------------------------------------------------
  VoiceId Start(AudioSource& source, AudioClipPtr clip, float volumeScale, AudioBackend::Start kind,
                bool loop);
  void Stop(VoiceId voice);
  void PauseAll(const AudioSource& source);
  void ResumeAll(const AudioSource& source);
  void StopAll(const AudioSource& source);
  bool IsPaused(VoiceId voice) const;
  /// Whether the source has a voice that is sounding (started, not paused, not at its end).
  bool IsPlaying(const AudioSource& source) const;
  /// Voices that have not ended, paused ones included.
  int VoiceCount() const { return static_cast<int>(_voices.size()); }

  /// Ends voices whose clip ran out and keeps every voice's level in step with its source.
  void Animate(World& world, float deltaTime) override;

 private:
  struct Voice {
    VoiceId id;
    Ref<AudioSource> source;
    AudioClipPtr clip;
    float volumeScale;
    bool loop;
    int startFrame;
    float level;  // the level the backend has
    bool paused = false;
    double elapsed = 0;
  };
  float LevelOf(const Voice& voice) const;
  void SyncLevel(Voice& voice);
  template <class Match, class Act>
  void ForEachOf(Match&& match, Act&& act);

  std::unique_ptr<AudioBackend> _backend;
  std::filesystem::path _root;
  bool _rootMissingLogged = false;
  const Clock& _clock;
  std::map<std::string, AudioClipPtr, std::less<>> _clips;  // a failed path stays as nullptr
  std::vector<Voice> _voices;
  VoiceId _nextVoice = 1;
  bool _muted = false;
  float _effectsVolume = 1;
  float _musicVolume = 1;
};

/// Adds an AudioSystem on the silent, recording backend: for tests and headless runs.
AudioSystem& InstallNullAudio(World& world, std::filesystem::path resourceRoot);

}  // namespace engine

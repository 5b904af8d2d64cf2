#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class AudioSystem;
class World;

/// Sound through SDL_mixer: every voice gets a mixer channel of its own (more channels are
/// allocated when all are busy), so one-shots overlap and a playing source keeps its channel
/// until it stops.
class SdlAudioBackend : public AudioBackend {
 public:
  /// Opens the audio device; nullptr, with the reason in `whyNot`, when it cannot be opened.
  static std::unique_ptr<SdlAudioBackend> Open(std::string* whyNot = nullptr);
  ~SdlAudioBackend() override;

  bool LoadSamples(const std::filesystem::path& file, AudioClip& clip) override;
  void Play(VoiceId voice, const AudioClip& clip, Start kind, float volume, bool loop) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void Release(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  /// Mixer channels allocated so far.
  int ChannelCount() const { return static_cast<int>(_owners.size()); }

  struct Device;

 private:
  explicit SdlAudioBackend(std::shared_ptr<Device> device);
  /// The channel the voice still owns, or -1 (a finished channel may have gone to another voice).
  int ChannelOf(VoiceId voice) const;
  int FreeChannel();

  // Shared with every loaded clip, so the mixer closes only after the last clip is freed.
  std::shared_ptr<Device> _device;
  std::map<VoiceId, int> _channels;
  std::vector<VoiceId> _owners;  // per channel: the voice that last started on it
};

/// Adds the world's AudioSystem: SDL_mixer on the audio device, or, when the device cannot be
/// opened, the silent backend with one log line.
AudioSystem& InstallAudio(World& world, std::filesystem::path resourceRoot);

}  // namespace engine

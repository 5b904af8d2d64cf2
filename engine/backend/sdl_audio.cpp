#include "engine/backend/sdl_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChannelsOut = 2;
constexpr int kChunkFrames = 1024;
constexpr int kFirstChannels = 16;
}  // namespace

// Stands for an opened mixer and closes it when the last holder lets go. The backend holds it, and
// so does the deleter of each loaded clip, so samples are freed while the mixer is still open.
struct SdlAudioBackend::Device {
  Device() = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* whyNot) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (whyNot) *whyNot = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannelsOut, kChunkFrames) != 0) {
    if (whyNot) *whyNot = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kFirstChannels);
  // The Device is made only after both start-up steps have succeeded, because its destructor
  // undoes both.
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::make_shared<Device>()));
}

SdlAudioBackend::SdlAudioBackend(std::shared_ptr<Device> device)
    : _device(std::move(device)), _owners(static_cast<std::size_t>(Mix_AllocateChannels(-1)), 0) {}

SdlAudioBackend::~SdlAudioBackend() {
  for (const auto& [voice, channel] : _channels)
    if (ChannelOf(voice) >= 0) Mix_HaltChannel(channel);
}

bool SdlAudioBackend::LoadSamples(const std::filesystem::path& file, AudioClip& clip) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) return false;
  std::shared_ptr<Device> device = _device;
  clip.samples = std::shared_ptr<void>(
      chunk, [device](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
  return true;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
  const auto it = _channels.find(voice);
  if (it == _channels.end()) return -1;
  const auto channel = static_cast<std::size_t>(it->second);
  return channel < _owners.size() && _owners[channel] == voice ? it->second : -1;
}

int SdlAudioBackend::FreeChannel() {
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) {
    // Every channel sounds (or is paused): double them, so a new one-shot never cuts another.
    const int count = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(count * 2);
    _owners.resize(static_cast<std::size_t>(Mix_AllocateChannels(-1)), 0);
    channel = Mix_GroupAvailable(-1);
  }
  return channel;
}

void SdlAudioBackend::Play(VoiceId voice, const AudioClip& clip, Start, float volume, bool loop) {
  auto* chunk = static_cast<Mix_Chunk*>(clip.samples.get());
  if (!chunk) return;
  const int channel = FreeChannel();
  if (channel < 0) return;
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return;
  // Whoever played here before has finished: its later calls must not touch this channel.
  std::erase_if(_channels, [&](const auto& entry) { return entry.second == channel; });
  _channels[voice] = channel;
  _owners[static_cast<std::size_t>(channel)] = voice;
}

void SdlAudioBackend::Pause(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudioBackend::Resume(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudioBackend::Stop(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
  _channels.erase(voice);
}

void SdlAudioBackend::Release(VoiceId voice) {
  _channels.erase(voice);
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0)
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

AudioSystem& InstallAudio(World& world, std::filesystem::path resourceRoot) {
  std::string whyNot;
  std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Open(&whyNot);
  if (!backend) {
    Log::Warning("Audio: the audio device could not be opened (" + whyNot + "); playing silently");
    // The silent backend keeps voices and their timing working, so game logic that waits for a
    // sound to end still goes on.
    backend = std::make_unique<NullAudioBackend>(world.clock());
  }
  return world.Add(
      std::make_unique<AudioSystem>(std::move(backend), std::move(resourceRoot), world.clock()));
}

}  // namespace engine

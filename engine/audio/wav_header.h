#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace engine {

/// What the header of a WAV file says about its sound.
struct WavInfo {
  int format = 0;  // 1 integer PCM, 3 float, 0xFFFE extensible
  int channels = 0;
  int sampleRate = 0;  // frames per second
  int bitsPerSample = 0;
  int blockAlign = 0;           // bytes per frame
  std::uint64_t dataBytes = 0;  // the sound data present in the file
  /// Length of the sound in seconds.
  double seconds() const { return static_cast<double>(dataBytes / blockAlign) / sampleRate; }
};

/// Reads a RIFF/WAVE header: the "fmt " chunk and the size of the "data" chunk, skipping any
/// other chunks. A data chunk that claims more bytes than the file holds counts only what is
/// there. Anything malformed (wrong magic, no fmt or data chunk, zero rates or sizes, a
/// compressed format) gives nothing.
std::optional<WavInfo> ParseWavHeader(std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

/// Reads the header from the file's first bytes; nothing when the file is missing or malformed.
std::optional<WavInfo> ReadWavHeader(const std::filesystem::path& file);

}  // namespace engine

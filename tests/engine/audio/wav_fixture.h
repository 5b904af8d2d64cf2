/*
 * Builds small silent WAV files in memory and writes them to disk, so the audio tests need no
 * sound files of their own. The header is a fixed 44 bytes, and tests that patch single bytes rely
 * on those offsets.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

/// Bytes of a little WAV file: 16-bit PCM, the given rate and channels, `seconds` of silence.
inline std::vector<std::uint8_t> WavBytes(double seconds, int sampleRate = 8000, int channels = 1) {
  const int blockAlign = channels * 2;
  // The frame count is cut to a whole number before it is multiplied, so the data holds complete
  // frames: 0.5 s at 8000 Hz mono gives 4000 * 2 = 8000 bytes.
  const auto dataBytes =
      static_cast<std::uint32_t>(seconds * sampleRate) * static_cast<std::uint32_t>(blockAlign);
  std::vector<std::uint8_t> out;
  // Copies exactly four characters without the terminator, so each tag must have at least four.
  auto text = [&](const char* s) { out.insert(out.end(), s, s + 4); };
  // Lowest byte first, as RIFF requires, whatever the byte order of the host.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
  };
  text("RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 bytes of header, plus the
  // data.
  u32(36 + dataBytes);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);
  u16(channels);
  u32(static_cast<std::uint32_t>(sampleRate));
  u32(static_cast<std::uint32_t>(sampleRate * blockAlign));
  u16(blockAlign);
  u16(16);
  text("data");
  u32(dataBytes);
  out.resize(out.size() + dataBytes, 0);
  return out;
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream is closed at the end of this statement, so the file can be read as soon
  // as the function returns.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testing_support

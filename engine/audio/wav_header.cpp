/*
 * Finds a WAV file's format and data size from its first bytes, without reading all the samples.
 * ReadWavHeader loads at most kHeaderBytes and hands them on with the real file size;
 * ParseWavHeader then walks the chunks until "data", which must come after "fmt ".
 */
#include "engine/audio/wav_header.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace engine {

namespace {

constexpr int kPcm = 1;
constexpr int kFloat = 3;
constexpr int kExtensible = 0xFFFE;
// Metadata chunks before "data" are small; a header that needs more than this is not one we make.
constexpr std::size_t kHeaderBytes = 64 * 1024;

// Builds the little-endian value byte by byte, whatever the machine's own order: 44 AC 00 00 gives
// 44100.
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
int U16(const std::uint8_t* p) {
  return p[0] | p[1] << 8;
}
bool Tag(const std::uint8_t* p, const char* tag) {
  return std::memcmp(p, tag, 4) == 0;
}

}  // namespace

std::optional<WavInfo> ParseWavHeader(std::span<const std::uint8_t> bytes, std::uint64_t fileSize) {
  if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) return {};
  WavInfo info;
  bool haveFormat = false;
  std::uint64_t at = 12;  // offsets are 64-bit so a huge chunk size cannot wrap around
  while (at + 8 <= bytes.size()) {
    const std::uint8_t* chunk = bytes.data() + at;
    const std::uint64_t size = U32(chunk + 4);
    const std::uint64_t body = at + 8;
    if (Tag(chunk, "fmt ")) {
      if (size < 16 || body + 16 > bytes.size()) return {};
      const std::uint8_t* f = bytes.data() + body;
      info.format = U16(f);
      info.channels = U16(f + 2);
      // Capped so that the cast to int cannot turn a huge rate negative.
      info.sampleRate = static_cast<int>(std::min<std::uint32_t>(U32(f + 4), 1u << 30));
      info.blockAlign = U16(f + 12);
      info.bitsPerSample = U16(f + 14);
      haveFormat = true;
    } else if (Tag(chunk, "data")) {
      if (!haveFormat) return {};
      const bool knownFormat =
          info.format == kPcm || info.format == kFloat || info.format == kExtensible;
      // WavInfo::seconds() divides by blockAlign and sampleRate, so neither may be zero in a
      // result.
      if (!knownFormat || info.channels <= 0 || info.sampleRate <= 0 || info.blockAlign <= 0 ||
          info.bitsPerSample <= 0)
        return {};
      // With the body at 44 in a file of 544 bytes, a claimed size of 1000 counts as 500.
      info.dataBytes = std::min(size, fileSize > body ? fileSize - body : 0);
      return info;
    }
    // A chunk at 12 with size 5 has its body at 20, so the next one starts at 26.
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return {};
}

std::optional<WavInfo> ReadWavHeader(const std::filesystem::path& file) {
  std::error_code error;
  const std::uint64_t fileSize = std::filesystem::file_size(file, error);
  if (error) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::vector<std::uint8_t> head(
      static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, kHeaderBytes)));
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  // Cut to what was really read, so the parser does not take the zero filler for file content.
  head.resize(static_cast<std::size_t>(in.gcount()));
  return ParseWavHeader(head, fileSize);
}

}  // namespace engine

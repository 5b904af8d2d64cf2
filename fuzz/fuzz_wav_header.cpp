// Any sound file's first bytes: reading the header never crashes or reads past what it was
// given, and a header it accepts gives a sound whose length can be computed.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "engine/audio/wav_header.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  // The first 8 bytes pick the size the file claims to have on disk (it may be cut short).
  std::uint64_t fileSize = size;
  if (size >= 8) {
    std::memcpy(&fileSize, bytes, 8);
    bytes += 8;
    size -= 8;
  }
  const auto info = engine::ParseWavHeader(std::span<const std::uint8_t>(bytes, size), fileSize);
  if (!info) return 0;
  Check(info->channels > 0 && info->sampleRate > 0 && info->blockAlign > 0 &&
        info->bitsPerSample > 0);
  Check(std::isfinite(info->seconds()) && info->seconds() >= 0);
  return 0;
}

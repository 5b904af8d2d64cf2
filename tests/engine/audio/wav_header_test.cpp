/*
 * Feeds the WAV header parser well-formed, cut and damaged files held in memory, and checks the
 * length it derives or that it gives no result. Each test starts from a valid generated file and
 * changes bytes at known offsets.
 */
#include "engine/audio/wav_header.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/audio/wav_fixture.h"

using namespace engine;
using testing_support::WavBytes;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Overwrites four bytes in place, lowest first. The indexing is unchecked, so the buffer must
// reach at least to at + 4.
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The size passed on is the buffer's own, so shortening the buffer also shortens the file the
// parser is told about.
std::optional<WavInfo> Parse(const Bytes& b) {
  return ParseWavHeader(b, b.size());
}

TEST(WavHeader, ReadsTheLengthOfPlainAndStereoFiles) {
  const auto mono = Parse(WavBytes(0.5));
  ASSERT_TRUE(mono);
  EXPECT_EQ(mono->channels, 1);
  EXPECT_EQ(mono->sampleRate, 8000);
  EXPECT_DOUBLE_EQ(mono->seconds(), 0.5);
  const auto stereo = Parse(WavBytes(1.25, 44100, 2));
  ASSERT_TRUE(stereo);
  EXPECT_NEAR(stereo->seconds(), 1.25, 1e-4);
}

TEST(WavHeader, SkipsOtherChunksWithTheirPadding) {
  Bytes b = WavBytes(0.25);
  // An odd-sized LIST chunk between "fmt " and "data", padded to an even length.
  const Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Offset 36 is where "data" begins: 12 bytes of RIFF header, 8 of chunk header and 16 of format.
  // The chunk declares 3 bytes but takes up 4, so a parser that ignored the padding would look for
  // the next tag one byte early. The RIFF size is left unchanged, so the result does not depend on
  // it.
  b.insert(b.begin() + 36, list.begin(), list.end());
  const auto info = Parse(b);
  ASSERT_TRUE(info);
  EXPECT_DOUBLE_EQ(info->seconds(), 0.25);
}

TEST(WavHeader, ATruncatedDataChunkCountsOnlyWhatIsThere) {
  Bytes b = WavBytes(1.0);
  // The header still declares 16000 bytes, but 4000 remain after it; at 16000 bytes per second
  // that is 0.25 s.
  b.resize(44 + 4000);  // half the samples are missing
  EXPECT_DOUBLE_EQ(Parse(b)->seconds(), 0.25);
  Put32(b, 40, 0xFFFFFFFFu);  // a streaming writer's "unknown" size
  EXPECT_DOUBLE_EQ(Parse(b)->seconds(), 0.25);
}

TEST(WavHeader, MalformedHeadersGiveNothing) {
  struct Case {
    const char* name;
    std::function<void(Bytes&)> spoil;
  };
  // Each case spoils one thing in a fresh valid file. The oversized format chunk also tests for
  // wrap-around: in 32 bits, 20 + 0xFFFFFFF0 gives 4, which would look as if it lay inside the
  // file.
  const Case cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }},
      {"not RIFF", [](Bytes& b) { b[0] = 'X'; }},
      {"not WAVE", [](Bytes& b) { b[8] = 'X'; }},
      {"no fmt chunk", [](Bytes& b) { b[12] = 'X'; }},
      {"fmt too short", [](Bytes& b) { Put32(b, 16, 8); }},
      {"fmt larger than the file", [](Bytes& b) { Put32(b, 16, 0xFFFFFFF0u); }},
      {"compressed format", [](Bytes& b) { b[20] = 0x55; }},
      {"no channels", [](Bytes& b) { b[22] = 0; }},
      {"no sample rate", [](Bytes& b) { Put32(b, 24, 0); }},
      {"no block size", [](Bytes& b) { b[32] = 0; }},
      {"no data chunk", [](Bytes& b) { b[36] = 'X'; }},
      {"cut inside the header", [](Bytes& b) { b.resize(30); }},
  };
  for (const Case& c : cases) {
    Bytes b = WavBytes(0.1);
    c.spoil(b);
    EXPECT_FALSE(Parse(b)) << c.name;
  }
}

}  // namespace

// Checks the generated pictures and sounds against what the game loads: the paths the scenes
// ask for, picture sizes and formats, and sound formats and levels.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/activities/square_puzzle/square_puzzle_rules.h"
#include "game/activities/vertical_puzzle/strip_row_rules.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_names.h"

namespace {

// The build must define PG_RESOURCE_DIR as a path; the tests look up their files below it.
const std::filesystem::path kResources = PG_RESOURCE_DIR;

// A file that can't be opened gives an empty vector, not an error, so the callers' size checks
// also catch missing files.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores its numbers high byte first: 00 00 01 00 reads as 256. There is no bounds check, so
// the caller must know that at + 3 is inside the vector. Widening before the shift keeps a high
// top byte out of the sign bit of an int.
uint32_t BigEndian32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}
uint32_t LittleEndian32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t{b[at + 3]} << 24 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 1]} << 8 | b[at];
}
// WAV stores the low byte first: 44 AC reads as 0xAC44, which is 44100.
uint16_t LittleEndian16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at + 1] << 8 | b[at]);
}

// The other fields mean something only when ok is true; a failed read leaves them at zero.
struct PngInfo {
  bool ok = false;
  uint32_t width = 0, height = 0;
  int bitDepth = 0, colorType = 0;
};

// The PNG signature and the header chunk, which always comes first.
PngInfo ReadPngHeader(const std::string& resourcePath) {
  auto bytes = ReadBytes(kResources / (resourcePath + ".png"));
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PngInfo info;
  // 33 bytes are the 8 of the signature plus the whole IHDR chunk: 4 of length, 4 of type, 13 of
  // data and 4 of checksum. The size test must come first, since the comparison and the reads
  // below rely on those bytes being there.
  if (bytes.size() < 33 || !std::equal(signature, signature + 8, bytes.begin())) return info;
  // The chunk's type follows the signature and its 4-byte length, so it starts at 8 + 4 = 12 and
  // its data at 16.
  if (std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") return info;
  info.ok = true;
  info.width = BigEndian32(bytes, 16);
  info.height = BigEndian32(bytes, 20);
  info.bitDepth = bytes[24];
  info.colorType = bytes[25];
  return info;
}

struct Sized {
  std::string path;
  uint32_t width, height;
};

// ASSERT_TRUE returns from this helper, not from the test that called it, so one missing picture
// is reported once and the caller's loop goes on to the next.
void ExpectPicture(const Sized& picture) {
  PngInfo info = ReadPngHeader(picture.path);
  ASSERT_TRUE(info.ok) << picture.path << " is missing or not a PNG";
  EXPECT_EQ(info.width, picture.width) << picture.path;
  EXPECT_EQ(info.height, picture.height) << picture.path;
  EXPECT_EQ(info.bitDepth, 8) << picture.path;
  // Truecolour with alpha, or plain truecolour when the picture is opaque everywhere.
  EXPECT_TRUE(info.colorType == 6 || info.colorType == 2) << picture.path;
}

TEST(ArtgenResources, ShellPicturesHaveTheirSizes) {
  std::vector<Sized> pictures = {
      {"Feedback/star", 256, 256},
      {"Feedback/star_empty", 256, 256},
      {"Feedback/bar_back", 512, 64},
      {"Feedback/bar_fill", 512, 64},
      {"Feedback/hand", 160, 160},
      {"UI/dialog_frame", 512, 512},
      {"UI/level_button", 160, 160},
      {"UI/level_button_locked", 160, 160},
      {"UI/level_marker", 200, 200},
      {"UI/page_dot", 48, 48},
      {"UI/page_dot_active", 48, 48},
      {"UI/star_counter", 256, 96},
      {"UI/badge_new", 128, 64},
      {"UI/title", 1024, 400},
      {"UI/background_garden", 1280, 768},
      {"Memory/card_back", 256, 256},
      {"Crossword/cell", 128, 128},
      {"MathMaze/tile", 160, 160},
      {"DifferenceActivity/true", 128, 128},
  };
  // Zero stars is a picture of its own, so both families have four members.
  for (int stars = 0; stars <= 3; ++stars) {
    pictures.push_back({"Feedback/stage_star_" + std::to_string(stars), 240, 96});
    pictures.push_back({"Feedback/bubble_" + std::to_string(stars), 160, 160});
  }
  for (const char* button : {"play", "pause", "replay", "next", "menu", "back", "rate", "close"}) {
    pictures.push_back({std::string("UI/button_") + button, 160, 160});
  }
  for (const char* tile :
       {"spot_difference", "memory", "crossword", "number_maze", "shadow", "cube", "square_puzzle",
        "vertical_puzzle", "image_match", "find_odd", "blocks", "sums", "colour_match"}) {
    pictures.push_back({std::string("Tiles/") + tile, 256, 256});
  }
  for (const auto& picture : pictures) ExpectPicture(picture);
}

// The memory cards and colour match build paths from numbers, so every set must be complete.
TEST(ArtgenResources, NumberedPictureFamiliesAreComplete) {
  // Both bounds are inclusive: 17 sets of 5 numbers with 2 sides make 170 pictures.
  for (int set = 0; set <= 16; ++set) {
    for (int k = 0; k <= 4; ++k) {
      for (const char* side : {"a_", "b_"}) {
        ExpectPicture(
            {"ColorMatchActivity/set_" + std::to_string(set) + "/" + side + std::to_string(k), 256,
             256});
      }
    }
  }
  for (int digit = 0; digit <= 9; ++digit)
    ExpectPicture({"MathMaze/num_" + std::to_string(digit), 120, 160});
  for (int character = 1; character <= 13; ++character) {
    ExpectPicture({"MathMaze/target_" + std::to_string(character), 160, 160});
    ExpectPicture({"MathMaze/goal_" + std::to_string(character), 160, 160});
  }
  EXPECT_FALSE(std::filesystem::exists(kResources / "MathMaze/target_0.png"))
      << "characters count from 1";
}

// samples stays empty unless the whole header was accepted.
struct Wav {
  bool ok = false;
  std::vector<int16_t> samples;
};

// Accepts only the one format the game's audio expects: PCM, mono, 16-bit, 44.1 kHz.
Wav ReadWav(const std::string& resourcePath) {
  auto b = ReadBytes(kResources / (resourcePath + ".wav"));
  Wav wav;
  // 44 bytes is the plain header with a 16-byte format block and the samples straight after it.
  // The size is tested first because the comparisons after it read up to byte 16.
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt ") {
    return wav;
  }
  // In order: format tag 1 for PCM, one channel, the sample rate, and the bits of a sample.
  bool format = LittleEndian16(b, 20) == 1 && LittleEndian16(b, 22) == 1 &&
                LittleEndian32(b, 24) == 44100 && LittleEndian16(b, 34) == 16;
  uint32_t dataBytes = LittleEndian32(b, 40);
  // The data chunk must start at byte 36 and run to the end of the file, so a cut-off file or one
  // with further chunks is refused.
  if (!format || std::string(b.begin() + 36, b.begin() + 40) != "data" ||
      44 + dataBytes != b.size()) {
    return wav;
  }
  for (size_t at = 44; at + 1 < b.size(); at += 2) {
    // The cast brings back the sign: bytes FF FF read as 65535 and become -1.
    wav.samples.push_back(static_cast<int16_t>(LittleEndian16(b, at)));
  }
  wav.ok = true;
  return wav;
}

// The loudest sample in decibels below full scale: a peak of 16384 is about half of 32767 and
// gives roughly -6. Silence gets -200, since the logarithm of zero is not finite.
double PeakDb(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(int{s}));
  return peak == 0 ? -200 : 20 * std::log10(peak / 32767.0);
}

// The puzzles cut their level pictures into pieces the game finds by number: every level has
// all its pieces, and they tile the whole picture exactly.
TEST(ArtgenResources, EveryPuzzleLevelHasAllItsPieces) {
  for (int level = 0; level < 13; ++level) {
    const std::string name = "SquarePuzzle/puzzle_" + std::to_string(level);
    // 16 pieces mean a 4 by 4 cut with pieces of 120 pixels; any other count is taken as 3 by 3
    // with pieces of 160.
    const int dim = game::SquarePuzzlePieces(level) == 16 ? 4 : 3;
    ExpectPicture({name, 480, 480});
    for (int k = 0; k < dim * dim; ++k)
      ExpectPicture({name + "_" + std::to_string(k), 480u / dim, 480u / dim});
  }
  // Strips keep the full height of 480 and share the width of 640 by integer division, so the
  // strip count has to divide 640 for them to fill the picture.
  for (std::string_view name : game::VerticalPuzzleNames())
    for (int k = 0; k < game::VERTICAL_PUZZLE_STRIPS; ++k)
      ExpectPicture({"VerticalPuzzle/" + std::string(name) + "_" + std::to_string(k),
                     640u / game::VERTICAL_PUZZLE_STRIPS, 480});
}

TEST(ArtgenResources, EffectsArePcmMonoAndNotLoud) {
  for (const char* name : {"click_heavy", "win_effect", "win_voice", "stars_added", "balloon_pop",
                           "lose_star", "flip_card", "gain", "wood", "miss", "paint"}) {
    Wav wav = ReadWav(std::string("Sounds/") + name);
    // This assertion stands in the test body itself, so a bad file ends the test here and the
    // names after it go unchecked.
    ASSERT_TRUE(wav.ok) << name << " is missing or not 16-bit mono PCM at 44.1 kHz";
    double seconds = wav.samples.size() / 44100.0;
    EXPECT_GT(seconds, 0.05) << name;
    EXPECT_LT(seconds, 3.0) << name << " should be a short effect";
    // Half a decibel either way allows peaks from about 15500 to 17400, so the effects sound about
    // equally strong at their loudest.
    EXPECT_NEAR(PeakDb(wav.samples), -6.0, 0.5) << name;
    // Effects start and end at rest, so they never click.
    EXPECT_LT(std::abs(int{wav.samples.front()}), 200) << name;
    EXPECT_LT(std::abs(int{wav.samples.back()}), 200) << name;
  }
}

TEST(ArtgenResources, MusicLoopsWithoutASeam) {
  Wav wav = ReadWav("Music/garden_loop");
  ASSERT_TRUE(wav.ok);
  double seconds = wav.samples.size() / 44100.0;
  // At one channel and 44100 samples a second, 8 to 16 seconds are 352800 to 705600 samples.
  EXPECT_GE(seconds, 8.0);
  EXPECT_LE(seconds, 16.0);
  EXPECT_LE(PeakDb(wav.samples), -5.5);
  // The lower limit catches a silent or very faint track: -20 dB is a peak of about 3277, and
  // silence counts as -200.
  EXPECT_GT(PeakDb(wav.samples), -20.0);
  // Going from the last sample back to the first must be no bigger a step than the music
  // itself takes from one sample to the next.
  int largestStep = 0;
  for (size_t i = 1; i < wav.samples.size(); ++i) {
    // The samples are promoted to int before subtracting, so even a jump from -32768 to 32767
    // fits.
    largestStep = std::max(largestStep, std::abs(wav.samples[i] - wav.samples[i - 1]));
  }
  // With a first sample of 120 and a last of -80 the seam is a step of 200, which passes if some
  // step within the music is at least 200.
  EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), largestStep);
}

}  // namespace

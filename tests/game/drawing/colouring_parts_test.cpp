// Every fillable part of every colouring picture shows enough of itself for a child's tap to
// find it and for the colour to be seen: measured on the pictures the art generator made, a
// part's visible pixels are those of its own picture (already cut where later parts lie over
// it) that the line art does not cover.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backend/sdl_image_codec.h"
#include "engine/render/texture.h"
#include "game/drawing/pictures/picture_table.h"

namespace {

namespace draw = game::drawing;

// The page is 8 x 6 units, 800 x 600 canvas units on the 1280 x 768 reference screen.
constexpr double kReferencePagePixels = 800.0 * 600.0;
// About a fingertip's print on the reference page: a patch a child can hit and see coloured.
constexpr double kSmallestVisiblePart = 1500;

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

engine::TexturePtr ReadPicture(const engine::SdlImageCodec& codec, const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadBytes(std::filesystem::path(PG_RESOURCE_DIR) / path);
  return bytes.empty() ? nullptr : codec.Decode(bytes, path);
}

bool Opaque(const engine::Texture& t, std::size_t pixel) {
  return t.pixels[pixel * 4 + 3] >= 128;
}

TEST(ColouringParts, EveryPartOfEveryPictureShowsAFingersWorthOfItself) {
  engine::SdlImageCodec codec;
  const std::vector<std::uint8_t> table = ReadBytes(PG_RESOURCE_DIR "/Drawing/pictures.json");
  std::vector<std::string> problems;
  const std::vector<draw::PictureEntry> pictures = draw::ParsePictureTable(
      {reinterpret_cast<const char*>(table.data()), table.size()}, problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  ASSERT_GT(pictures.size(), 20u);
  for (const draw::PictureEntry& picture : pictures) {
    const engine::TexturePtr outline =
        ReadPicture(codec, "Drawing/" + picture.name + "/outline.png");
    ASSERT_NE(outline, nullptr) << picture.name;
    const std::size_t count = static_cast<std::size_t>(outline->width) * outline->height;
    const double scale = kReferencePagePixels / static_cast<double>(count);
    for (const std::string& name : picture.parts) {
      const engine::TexturePtr part =
          ReadPicture(codec, "Drawing/" + picture.name + "/" + name + ".png");
      ASSERT_NE(part, nullptr) << picture.name << "/" << name;
      ASSERT_EQ(part->pixels.size(), outline->pixels.size());
      std::size_t visible = 0;
      for (std::size_t p = 0; p < count; ++p)
        if (Opaque(*part, p) && !Opaque(*outline, p)) ++visible;
      EXPECT_GE(static_cast<double>(visible) * scale, kSmallestVisiblePart)
          << picture.name << "/" << name << " shows " << static_cast<double>(visible) * scale
          << " px2 of the reference page";
    }
  }
}

}  // namespace

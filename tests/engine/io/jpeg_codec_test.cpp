#include "engine/io/jpeg_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// White with a one-pixel red column: the thinnest stroke a child can draw.
engine::TexturePtr RedColumn() {
  auto texture = engine::Texture::Create("stroke", 32, 16, engine::Color::White());
  for (int y = 0; y < texture->height; ++y) {
    // Four bytes per pixel, rows without padding: column 11 of row 5 starts at (5 * 32 + 11) * 4 =
    // 684.
    std::uint8_t* p = &texture->pixels[(static_cast<std::size_t>(y) * texture->width + 11) * 4];
    p[0] = 255, p[1] = 0, p[2] = 0;
  }
  return texture;
}

// The sampling byte of each colour component in the baseline frame header.
std::vector<int> SamplingFactors(const std::vector<std::uint8_t>& jpeg) {
  // After the two marker bytes come length (2), precision (1), height (2) and width (2), so the
  // component count is at i + 9. Each component then takes three bytes, with its sampling byte
  // second: i + 11, i + 14, i + 17.
  for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] != 0xFF || jpeg[i + 1] != 0xC0) continue;
    const int components = jpeg[i + 9];
    std::vector<int> factors;
    for (int c = 0; c < components && i + 11 + c * 3 < jpeg.size(); ++c)
      factors.push_back(jpeg[i + 11 + static_cast<std::size_t>(c) * 3]);
    return factors;
  }
  return {};
}

TEST(JpegCodec, WritesFullResolutionColourSoAThinStrokeKeepsItsRed) {
  const auto jpeg = engine::EncodeJpeg444(*RedColumn(), 100);
  ASSERT_FALSE(jpeg.empty());
  // 0x11 is one sample across and one down; with all three equal, no component is stored at a
  // lower resolution.
  EXPECT_EQ(SamplingFactors(jpeg), (std::vector<int>{0x11, 0x11, 0x11}));
  const engine::TexturePtr back = engine::DecodeJpeg(jpeg, "back");
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->width, 32);
  ASSERT_EQ(back->height, 16);
  const std::uint8_t* p = &back->pixels[(5 * 32 + 11) * 4];
  EXPECT_GT(p[0], 230);
  EXPECT_LT(p[1], 30);
  EXPECT_EQ(p[3], 255);
  // Green is high in white and low in red, so red leaking two columns to the right would show as a
  // drop here.
  const std::uint8_t* beside = &back->pixels[(5 * 32 + 13) * 4];
  EXPECT_GT(beside[1], 225) << "the red stays in its column";
}

TEST(JpegCodec, ACutOffOrForeignFileIsNoPicture) {
  const auto jpeg = engine::EncodeJpeg444(*RedColumn(), 100);
  const std::vector<std::uint8_t> cut(jpeg.begin(), jpeg.begin() + jpeg.size() / 2);
  EXPECT_EQ(engine::DecodeJpeg(cut, "cut"), nullptr);
  const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  EXPECT_EQ(engine::DecodeJpeg(png, "png"), nullptr);
  EXPECT_EQ(engine::DecodeJpeg({}, "empty"), nullptr);
}

TEST(JpegCodec, ATextureWithoutPixelsEncodesToNothing) {
  const auto target = engine::Texture::CreateRenderTarget("unread", 8, 8);
  EXPECT_TRUE(engine::EncodeJpeg444(*target, 100).empty());
}

}  // namespace

namespace {

TEST(JpegCodec, DecodesAtTheSmallestScaleThatCoversTheSizeAsked) {
  // An 800x600 picture, left half red, right half blue.
  auto page = engine::Texture::Create("page", 800, 600, engine::Color::White());
  for (int y = 0; y < page->height; ++y)
    for (int x = 0; x < page->width; ++x) {
      std::uint8_t* p = &page->pixels[(static_cast<std::size_t>(y) * page->width + x) * 4];
      p[0] = x < 400 ? 255 : 0, p[1] = 0, p[2] = x < 400 ? 0 : 255;
    }
  const auto jpeg = engine::EncodeJpeg444(*page, 100);
  struct Case {
    engine::JpegSize atLeast;
    int width, height;
  };
  for (const Case& c :
       {Case{{164, 104}, 200, 150}, Case{{100, 20}, 100, 75}, Case{{101, 20}, 200, 150},
        Case{{10, 500}, 700, 525}, Case{{2000, 10}, 800, 600}, Case{{0, 0}, 800, 600}}) {
    const engine::TexturePtr back = engine::DecodeJpeg(jpeg, "scaled", c.atLeast);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width, c.width) << c.atLeast.width << "x" << c.atLeast.height;
    EXPECT_EQ(back->height, c.height) << c.atLeast.width << "x" << c.atLeast.height;
    EXPECT_EQ(back->pixels.size(), static_cast<std::size_t>(c.width) * c.height * 4);
    const std::uint8_t* left =
        &back->pixels[(static_cast<std::size_t>(c.height / 2) * c.width + c.width / 4) * 4];
    const std::uint8_t* right =
        &back->pixels[(static_cast<std::size_t>(c.height / 2) * c.width + c.width * 3 / 4) * 4];
    EXPECT_GT(left[0], 230);
    EXPECT_LT(left[2], 30);
    EXPECT_GT(right[2], 230);
    EXPECT_LT(right[0], 30);
  }
}

}  // namespace

/*
 * Sends a generated picture through the codec's encoders and back through Decode, then compares
 * the bytes. JPEG loses detail, so its result is held to an error bound, while PNG must return
 * every byte. Unusable input must give a null texture or an empty byte vector.
 */
#include "engine/backend/sdl_image_codec.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::Texture;

// A picture with smooth gradients (what JPEG is made for) and a hard-edged square.
engine::TexturePtr TestPicture(int w, int h) {
  auto t = Texture::Create("test", w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &t->pixels[(static_cast<std::size_t>(y) * w + x) * 4];
      // For 64 x 48 the square covers columns 17 to 31 and rows 13 to 23.
      const bool inSquare = x > w / 4 && x < w / 2 && y > h / 4 && y < h / 2;
      // Dividing by w - 1 lets the last column reach exactly 255; both sides must therefore be at
      // least 2.
      p[0] = static_cast<std::uint8_t>(x * 255 / (w - 1));
      p[1] = static_cast<std::uint8_t>(y * 255 / (h - 1));
      p[2] = inSquare ? 255 : 40;
      // Alpha alternates between opaque and half, so a codec that drops or flattens it is noticed.
      p[3] = static_cast<std::uint8_t>(x % 2 ? 255 : 128);
    }
  return t;
}

TEST(ImageCodecTest, JpegQuality100RoundTripIsCloseAndOpaque) {
  engine::SdlImageCodec codec;
  const auto picture = TestPicture(64, 48);
  const auto jpeg = codec.EncodeJpeg(*picture, 100);
  // Fatal on failure, because the next checks index the first two bytes.
  ASSERT_GT(jpeg.size(), 2u);
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);  // a JPEG start-of-image marker

  const auto back = codec.Decode(jpeg, "back");
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->width, 64);
  ASSERT_EQ(back->height, 48);
  long error = 0;
  for (std::size_t i = 0; i < back->pixels.size(); ++i) {
    if (i % 4 == 3) {
      EXPECT_EQ(back->pixels[i], 255) << "JPEG keeps no alpha";
      continue;
    }
    // Both bytes are promoted to int before the subtraction, so a negative difference does not
    // wrap.
    error += std::abs(back->pixels[i] - picture->pixels[i]);
  }
  EXPECT_LE(static_cast<double>(error) / (64 * 48 * 3), 2.0) << "mean error per channel";
  // Colour is kept at half resolution, so only away from the square's edge is it exact-ish.
  const std::size_t inside = (static_cast<std::size_t>(18) * 64 + 24) * 4;
  // Column 24, row 18 is at least five pixels from the square's border; offset 2 is the blue byte.
  EXPECT_NEAR(back->pixels[inside + 2], 255, 8);

  // Lower quality gives a smaller file.
  EXPECT_LT(codec.EncodeJpeg(*picture, 30).size(), jpeg.size());
}

TEST(ImageCodecTest, PngRoundTripIsExactWithAlpha) {
  engine::SdlImageCodec codec;
  const auto picture = TestPicture(17, 9);
  const auto back = codec.Decode(codec.EncodePng(*picture), "back");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->pixels, picture->pixels);
  EXPECT_EQ(back->name, "back");
}

TEST(ImageCodecTest, BadInputGivesNothingRatherThanACrash) {
  engine::SdlImageCodec codec;
  // Begins like the PNG signature and departs from it at the fifth byte.
  const std::vector<std::uint8_t> garbage{0x89, 'P', 'N', 'G', 1, 2, 3};
  EXPECT_EQ(codec.Decode(garbage, "bad"), nullptr);
  EXPECT_EQ(codec.Decode({}, "empty"), nullptr);

  auto truncated = codec.EncodePng(*TestPicture(8, 8));
  // The signature survives the cut, so the decoder has to notice that the data after it runs out.
  truncated.resize(truncated.size() / 2);
  EXPECT_EQ(codec.Decode(truncated, "cut"), nullptr);

  Texture noPixels;
  noPixels.width = 4;
  noPixels.height = 4;  // claims a size but holds nothing
  EXPECT_TRUE(codec.EncodeJpeg(noPixels, 100).empty());
  EXPECT_TRUE(codec.EncodePng(noPixels).empty());
}

}  // namespace

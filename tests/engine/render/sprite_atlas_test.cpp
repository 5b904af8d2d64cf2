/*
 * Packs solid-colour sprites into one shared texture and checks the layout, the copied pixels and
 * the size each sprite keeps in the world. Colours differ per sprite, so a pixel read through a
 * packed sprite's region shows whether the right picture landed in that cell. Results are matched
 * to inputs by index, with null entries holding their places.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_atlas.h"

namespace {

using namespace engine;

SpritePtr Solid(int width, int height, Color color) {
  return Sprite::FromTexture(Texture::Create("solid", width, height, color));
}

// Pixel (x, y) of the sprite's region in its texture.
const std::uint8_t* PixelOf(const Sprite& sprite, float fx, float fy) {
  // fx and fy run from 0 to 1 across the region. The `- 1` makes 1 land on the last pixel instead
  // of the first one past it: in a region 60 wide, 1 gives offset 59 and 0.5 gives 29.
  const int x = static_cast<int>(sprite.rect.x + fx * (sprite.rect.width - 1));
  const int y = static_cast<int>(sprite.rect.y + fy * (sprite.rect.height - 1));
  return &sprite.texture->pixels[(static_cast<std::size_t>(y) * sprite.texture->width + x) * 4];
}

TEST(SpriteAtlasTest, SpritesShareOneTextureKeepingOrderShapeColourAndWorldSize) {
  const SpritePtr red = Solid(256, 256, Color::Rgb(0xFF0000));
  const SpritePtr wide = Solid(200, 100, Color::Rgb(0x0000FF, 0.5f));
  const SpritePtr small = Solid(40, 40, Color::Rgb(0x00FF00));
  const std::vector<SpritePtr> packed = PackSprites({red, nullptr, wide, red, small}, 60, "atlas");
  ASSERT_EQ(packed.size(), 5u);
  EXPECT_EQ(packed[1], nullptr);
  EXPECT_EQ(packed[0], packed[3]) << "the same sprite twice shares its cell";
  for (const std::size_t i : {0u, 2u, 4u}) {
    ASSERT_NE(packed[i], nullptr);
    EXPECT_EQ(packed[i]->texture, packed[0]->texture);
  }
  EXPECT_EQ(packed[0]->texture->width, 2 * 64)
      << "three cells of 60 and their padding: two columns";
  EXPECT_EQ(packed[0]->texture->height, 2 * 64);

  EXPECT_EQ(packed[0]->rect.width, 60);  // fitted to the side asked for
  EXPECT_EQ(packed[2]->rect.width, 60);
  // 200 x 100 is scaled by 60 / 200 = 0.3, which gives 60 x 30.
  EXPECT_EQ(packed[2]->rect.height, 30);  // its shape kept
  EXPECT_EQ(packed[4]->rect.width, 40);   // never scaled up
  for (const auto& [original, cell] :
       {std::pair{red, packed[0]}, {wide, packed[2]}, {small, packed[4]}}) {
    // With fewer pixels the world size can hold only if pixels per unit shrink by the same factor,
    // 60 / 256 for the red sprite.
    EXPECT_NEAR(cell->size().x, original->size().x, 1e-4);
    EXPECT_NEAR(cell->size().y, original->size().y, 1e-4);
  }
  for (const float f : {0.0f, 0.5f, 1.0f}) {
    const std::uint8_t* r = PixelOf(*packed[0], f, f);
    EXPECT_EQ(r[0], 255);
    EXPECT_EQ(r[3], 255);
    const std::uint8_t* b = PixelOf(*packed[2], f, 1 - f);
    EXPECT_EQ(b[2], 255) << "a see-through pixel keeps its colour";
    EXPECT_NEAR(b[3], 128, 1);
    const std::uint8_t* g = PixelOf(*packed[4], f, f);  // kept at its size: copied as it is
    EXPECT_EQ(g[1], 255);
    EXPECT_EQ(g[3], 255);
  }
  // Between the cells the texture is clear, so filtering never bleeds a neighbour in.
  EXPECT_EQ(packed[0]->texture->AlphaAt(63, 10), 0);
  // Columns 63 and 64 are the last of the first 64 px cell and the first of the second, so both
  // sides of the border are checked.
  EXPECT_EQ(packed[0]->texture->AlphaAt(64, 10), 0);
}

TEST(SpriteAtlasTest, NothingToPackGivesNoTexture) {
  const std::vector<SpritePtr> packed = PackSprites({nullptr, nullptr}, 60, "atlas");
  EXPECT_EQ(packed, (std::vector<SpritePtr>{nullptr, nullptr}));
}

}  // namespace

#include "engine/render/sprite_renderer.h"

#include "tests/engine/render/render_fixture.h"

namespace render_test {
namespace {

using engine::Vec2;

class SpriteRendererTest : public RenderFixture {
 protected:
  // The one quad drawn this frame: its corners (top-left, top-right, bottom-right, bottom-left)
  // and their texture coordinates.
  void DrawnQuad(Vec2 corners[4], Vec2 uvs[4]) {
    _harness.StepFrames(1);
    const auto* view = _recorder->screenView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->list.size(), 1u);
    const auto& v = view->list.commands()[0].vertices;
    ASSERT_EQ(v.size(), 6u);
    const int corner[4] = {0, 1, 2, 5};  // the two triangles are 0 1 2 and 0 2 3
    for (int i = 0; i < 4; ++i) {
      corners[i] = v[static_cast<std::size_t>(corner[i])].position;
      uvs[i] = v[static_cast<std::size_t>(corner[i])].uv;
    }
  }
};

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(SpriteRendererTest, CornersLandWhereTheCameraShowsTheWorld) {
  AddCamera("camera");
  // 100 x 50 pixels at 100 px/unit is 1 x 0.5 units, centred on (1, 1): 100 px right of and
  // 100 px above the screen's centre (640, 384).
  AddSprite("quad", {1, 1, 0});
  Vec2 c[4], uv[4];
  DrawnQuad(c, uv);
  ExpectNear(c[0], {690, 259});
  ExpectNear(c[1], {790, 259});
  ExpectNear(c[2], {790, 309});
  ExpectNear(c[3], {690, 309});
  ExpectNear(uv[0], {0, 0});
  ExpectNear(uv[2], {1, 1});
}

TEST_F(SpriteRendererTest, ScaleRotationAndCameraSizeApply) {
  auto& camera = AddCamera("camera");
  camera.orthographicSize = 7.68f;  // zoomed out: 50 px per unit
  camera.transform().localPosition = {2, 0, -10};
  auto& sprite = AddSprite("quad", {2, 0, 0});
  sprite.transform().localScale = {2, 2, 1};
  sprite.transform().localEulerAngles = {0, 0, 90};
  Vec2 c[4], uv[4];
  DrawnQuad(c, uv);
  // 2 x 1 units turned a quarter: 50 px wide, 100 px tall around the centre; the top-left
  // corner of the picture is now at the bottom left.
  ExpectNear(c[0], {615, 434});
  ExpectNear(c[2], {665, 334});
}

TEST_F(SpriteRendererTest, TurningAboutYSqueezesAndFlipsMirrorTheTexture) {
  AddCamera("camera");
  auto& sprite = AddSprite("card");
  sprite.transform().localEulerAngles = {0, 60, 0};
  sprite.flipX = true;
  Vec2 c[4], uv[4];
  DrawnQuad(c, uv);
  EXPECT_NEAR(c[1].x - c[0].x, 50, 1e-2f);  // cos 60 = half as wide
  EXPECT_NEAR(c[3].y - c[0].y, 50, 1e-2f);  // as tall as before
  ExpectNear(uv[0], {1, 0});
  ExpectNear(uv[1], {0, 0});
}

TEST_F(SpriteRendererTest, ARegionOfATextureAndAPivotShapeTheQuad) {
  AddCamera("camera");
  auto& sprite = AddSprite("sheet");
  auto region = std::make_shared<engine::Sprite>(*sprite.sprite);
  region->rect = {50, 0, 50, 50};  // the right half of the 100 x 50 texture
  region->pivot = {0, 0};          // bottom-left corner at the object
  sprite.sprite = region;
  sprite.flipY = true;
  Vec2 c[4], uv[4];
  DrawnQuad(c, uv);
  ExpectNear(c[0], {640, 334});
  ExpectNear(c[2], {690, 384});
  ExpectNear(uv[0], {0.5f, 1});
  ExpectNear(uv[2], {1, 0});
  EXPECT_EQ(sprite.WorldBounds(), (engine::Rect{0, 0, 0.5f, 0.5f}));
}

TEST_F(SpriteRendererTest, TransparentTintDrawsNothing) {
  AddCamera("camera");
  AddSprite("ghost").color = engine::Color::Clear();
  _harness.StepFrames(1);
  EXPECT_EQ(DrawnOnScreen(), "");
}

}  // namespace
}  // namespace render_test

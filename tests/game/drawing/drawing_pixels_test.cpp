// What the child sees: the drawing screen drawn by the SDL renderer and read back.
#include <cstdlib>

#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "tests/game/drawing/drawing_fixture.h"

namespace {

namespace draw = game::drawing;

class DrawingPixelsTest : public drawing_test::DrawingTest {
 protected:
  DrawingPixelsTest() : DrawingTest(engine::InputMode::Desktop, true) {}

  void SetUp() override {
    if (!platform.sdl) GTEST_SKIP() << "no accelerated SDL renderer on the offscreen driver here";
    h.PointerMove(Page(320, 240));
  }

  // The drawing camera's view of one frame, read back; points are taken before the camera
  // draws into the target, while it is still the screen's camera.
  void ReadFrame() {
    engine::Camera& camera = *manager().drawCamera;
    const engine::Vec2 size = camera.TargetSize();
    _frame = engine::Texture::CreateRenderTarget("frame", static_cast<int>(size.x),
                                                 static_cast<int>(size.y));
    camera.targetTexture = _frame;
    h.StepFrames(1);
    ASSERT_TRUE(engine::ReadPixels(*_frame));
    camera.targetTexture = nullptr;
  }

  // Whether the pixel at the page point has the colour (within a little rounding).
  bool PixelIs(engine::Vec2 screen, engine::Color color) {
    const int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
    const std::uint8_t* p = &_frame->pixels[(static_cast<std::size_t>(y) * _frame->width + x) * 4];
    const float want[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c)
      if (std::abs(p[c] - want[c] * 255) > 6) return false;
    return true;
  }

  engine::TexturePtr _frame;
};

TEST_F(DrawingPixelsTest, AStrokeColoursTheWayBetweenItsEndsAndAFillItsPartOnly) {
  const engine::Color paint = manager().currentToolContent->MainColor();
  ASSERT_NE(paint, engine::Color::White());
  // Points are taken now, while the camera still draws to the screen.
  const float y = 380;
  std::vector<engine::Vec2> along, above;
  for (float x = 170; x <= 230; x += 15) {
    along.push_back(Page(x, y));
    above.push_back(Page(x, y - 20));
  }
  const engine::Vec2 roof = Page(300, 200), wall = Page(300, 290);
  h.Drag(Page(160, y), Page(240, y), 12);

  h.Tap(Named("fill"));
  const engine::Color fill = manager().currentToolContent->MainColor();
  h.TapAt(roof);
  h.StepSeconds(1.5);
  h.PointerMove({4, 4});  // the cursor away from the picture

  ReadFrame();
  for (std::size_t i = 0; i < along.size(); ++i) {
    EXPECT_TRUE(PixelIs(along[i], paint)) << "on the stroke, point " << i;
    EXPECT_TRUE(PixelIs(above[i], engine::Color::White())) << "beside the stroke, point " << i;
  }
  EXPECT_TRUE(PixelIs(roof, fill));
  EXPECT_TRUE(PixelIs(wall, engine::Color::White())) << "the wall under the roof stays white";
}

}  // namespace

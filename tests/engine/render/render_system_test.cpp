#include "engine/render/render_system.h"

#include <algorithm>
#include <functional>

#include "engine/render/render_layers.h"
#include "tests/engine/render/render_fixture.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Texture;

class RenderSystemTest : public RenderFixture {};

TEST_F(RenderSystemTest, SortsBySortingOrderThenFartherDepthThenHierarchy) {
  AddCamera("camera");
  AddSprite("front", {0, 0, 0}, 5);
  AddSprite("back", {0, 0, 0}, -3);
  AddSprite("near", {0, 0, -1}, 0);
  AddSprite("far", {0, 0, 4}, 0);
  AddSprite("first", {0, 0, 1}, 0);
  AddSprite("second", {0, 0, 1}, 0);
  auto& layered = AddSprite("layered", {0, 0, 9}, -100);
  layered.sortingLayer = 1;
  _harness.StepFrames(1);
  EXPECT_EQ(DrawnOnScreen(), "back far first second near front layered");
}

TEST_F(RenderSystemTest, ChildrenFollowTheirParentWhenAllElseTies) {
  AddCamera("camera");
  auto& parent = AddSprite("parent");
  AddSprite("child", {}, 0, &parent.transform());
  AddSprite("sibling");
  _harness.StepFrames(1);
  EXPECT_EQ(DrawnOnScreen(), "parent child sibling");
}

TEST_F(RenderSystemTest, SkipsHiddenDisabledAndCulledDrawables) {
  auto& camera = AddCamera("camera");
  camera.cullingMask = engine::RenderLayers::Mask("Default");
  AddSprite("shown");
  AddSprite("hidden").gameObject().SetActive(false);
  AddSprite("disabled").SetEnabled(false);
  AddSprite("other layer").layerMask = engine::RenderLayers::Mask("MiddleCamera");
  auto& noPicture = AddSprite("no picture");
  noPicture.sprite = nullptr;
  _harness.StepFrames(1);
  EXPECT_EQ(DrawnOnScreen(), "shown");
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderIntoTheirTargets) {
  auto& top = AddCamera("top", 2);
  top.clearBackground = false;
  top.cullingMask = engine::RenderLayers::Mask("Default");
  auto& offscreen = AddCamera("offscreen", -1);
  offscreen.targetTexture = Texture::CreateRenderTarget("target", 64, 32);
  offscreen.backgroundColor = Color::Rgb(0xFF0000);
  offscreen.cullingMask = engine::RenderLayers::Mask("Offscreen");
  AddCamera("base", 0);
  AddSprite("everywhere").layerMask = ~0u;
  AddSprite("offscreen only").layerMask = engine::RenderLayers::Mask("Offscreen");
  _harness.StepFrames(1);

  const auto views = _recorder->lastFrame();
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[0].target, offscreen.targetTexture);
  EXPECT_EQ(Drawn(views[0]), "everywhere offscreen only");
  EXPECT_EQ(views[1].target, nullptr);
  EXPECT_TRUE(views[1].clear);
  EXPECT_EQ(views[2].target, nullptr);
  EXPECT_FALSE(views[2].clear);
  EXPECT_EQ(Drawn(views[2]), "everywhere");
}

TEST_F(RenderSystemTest, ACameraLaidOnPartOfTheScreenMapsIntoItAndDrawsOnlyInsideItsClip) {
  auto& camera = AddCamera("camera");
  camera.viewRect = {100, 50, 640, 384};  // half the 1280 x 768 screen: 50 pixels a unit
  camera.clipRect = {200, 100, 300, 200};
  AddSprite("picture");  // 1 x 0.5 units at the origin
  _harness.StepFrames(1);
  const auto* view = _recorder->screenView();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->list.size(), 1u);
  const engine::DrawCommand& command = view->list.commands().front();
  EXPECT_TRUE(command.clipped);
  EXPECT_EQ(command.clip, camera.clipRect);
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (const engine::DrawVertex& v : command.vertices) {
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y);
    y1 = std::max(y1, v.position.y);
  }
  EXPECT_NEAR(x0, 420 - 25, 1e-3f);  // centred on the view's centre (420, 242)
  EXPECT_NEAR(x1, 420 + 25, 1e-3f);
  EXPECT_NEAR(y0, 242 - 12.5f, 1e-3f);
  EXPECT_NEAR(y1, 242 + 12.5f, 1e-3f);
  const engine::Vec3 centre = camera.ScreenToWorldPoint({420, 242, 0});
  EXPECT_NEAR(centre.x, 0, 1e-5f);
  EXPECT_NEAR(centre.y, 0, 1e-5f);
  EXPECT_NEAR(camera.HalfWidth(), 3.84f * 640 / 384, 1e-5f);
}

TEST_F(RenderSystemTest, ReadPixelsGivesARecordedTargetItsClearColour) {
  auto& camera = AddCamera("offscreen");
  camera.targetTexture = Texture::CreateRenderTarget("target", 4, 2);
  camera.backgroundColor = Color::Rgb(0x336699);
  _harness.StepFrames(1);
  const auto before = camera.targetTexture->version;
  ASSERT_TRUE(engine::ReadPixels(*camera.targetTexture));
  ASSERT_EQ(camera.targetTexture->pixels.size(), 4u * 2 * 4);
  EXPECT_EQ(camera.targetTexture->pixels[4], 0x33);
  EXPECT_EQ(camera.targetTexture->pixels[5], 0x66);
  EXPECT_EQ(camera.targetTexture->pixels[6], 0x99);
  EXPECT_NE(camera.targetTexture->version, before);

  // A plain texture is no render target: its pixels are left as they are.
  auto plain = Texture::Create("plain", 1, 1, Color::White());
  EXPECT_FALSE(engine::ReadPixels(*plain));
  EXPECT_EQ(plain->pixels[0], 255);
}

TEST_F(RenderSystemTest, WithoutACameraTheScreenIsClearedToBlack) {
  AddSprite("unseen");
  _harness.StepFrames(1);
  const auto* view = _recorder->screenView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->clear);
  EXPECT_EQ(view->clearColor, Color::Black());
  EXPECT_EQ(view->list.size(), 0u);
}

TEST_F(RenderSystemTest, AFrameThatDrawsWhatTheScreenShowsIsNotPresentedWhenSkipping) {
  world().Get<engine::RenderSystem>()->SetSkipUnchangedFrames(true);
  AddCamera("camera");
  engine::SpriteRenderer& sprite = AddSprite("sprite");
  AddSprite("hidden later");
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"a colour", [&] { sprite.color = Color::Rgb(0x336699); }},
      {"a move",
       [&] {
         sprite.transform().localPosition = {0.5f, 0, 0};
       }},
      {"an object hidden", [&] { world().Find("hidden later")->SetActive(false); }},
      {"new pixels in the same texture", [&] { ++sprite.sprite->texture->version; }},
      {"the window exposed", [&] { world().frames().MarkDirty(); }},
  };
  _harness.StepFrames(1);
  for (const Change& change : changes) {
    const int presented = _recorder->presentedFrames();
    _harness.StepFrames(2);
    EXPECT_EQ(_recorder->presentedFrames(), presented) << "before " << change.what;
    change.apply();
    _harness.StepFrames(1);
    EXPECT_EQ(_recorder->presentedFrames(), presented + 1) << change.what;
  }
}

}  // namespace
}  // namespace render_test

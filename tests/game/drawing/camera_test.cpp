#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_builders.h"
#include "game/drawing/camera/camera_flags.h"
#include "game/drawing/camera/camera_rules.h"
#include "game/drawing/camera/camera_zoom.h"
#include "game/drawing/camera/cursor_zoom_camera.h"
#include "scenes/drawing/drawing_camera_rig.h"
#include "tests/support/scene_harness.h"

namespace {

namespace u = game::drawing;
using engine::Vec2;
using testing_support::SceneHarness;

constexpr float kWide = 16.0f / 9.0f;
constexpr float kStart = scenes::kDrawingStartSize;
constexpr float kScreenAspect = 1280.0f / 768.0f;  // the harness's screen

TEST(CameraRules, PanBoundsGrowWithTheZoom) {
  const u::PanBounds start = u::BoundsFor(5, 5, kWide);
  EXPECT_EQ(start.xClamp, (Vec2{0, 0}));
  EXPECT_EQ(start.yClamp, (Vec2{0, 0}));
  const u::PanBounds zoomed = u::BoundsFor(5, 4, kWide);
  EXPECT_NEAR(zoomed.xClamp.y, 1.78f, 0.01f);
  EXPECT_NEAR(zoomed.xClamp.x, -1.78f, 0.01f);
  EXPECT_EQ(zoomed.yClamp, (Vec2{-1, 1}));
}

TEST(CameraRules, PinchAndSpeedsInSizeUnits) {
  EXPECT_FLOAT_EQ(u::PinchSizeChange(200, 300), -1);  // apart by 100 px: 1 unit closer
  EXPECT_FLOAT_EQ(u::PinchSizeChange(300, 200), 1);
  EXPECT_FLOAT_EQ(u::ZoomedIn(5, u::kButtonZoomSpeed, 1), 0);  // 5 units a second
  EXPECT_FLOAT_EQ(u::ZoomedIn(3, -u::kWheelZoomSpeed, 0.5f), 9);
  EXPECT_FLOAT_EQ(u::FollowFactor(10, 1), 1);  // a long frame never overshoots
}

TEST(CameraRules, ADragHeldOnABoundIsReanchoredSoTurningBackMovesAtOnce) {
  // The finger went 3 units right: the camera wants 3 units left but may go only 1.
  u::DragAxis axis{0, 3, 0};
  EXPECT_FLOAT_EQ(u::FollowDrag(0, axis, {-1, 1}, 1), -1);
  EXPECT_FLOAT_EQ(axis.first, 3);
  // Now one unit back left: the view moves at once, not after the finger undid the 2 extra.
  axis.current = 2;
  EXPECT_FLOAT_EQ(u::FollowDrag(-1, axis, {-1, 1}, 1), 0);
}

TEST(CameraRules, AFlickIsThrownOnFiveTimesItsLastStep) {
  const engine::Vec3 thrown = u::ThrownOn({1, 2, 0}, {0.8f, 2, 0});
  EXPECT_NEAR(thrown.x, 2, 1e-5f);
  EXPECT_FLOAT_EQ(thrown.y, 2);
}

/// A drawing screen with nothing but its cameras: the main camera, a screen canvas with the zoom
/// buttons and the magnifier output, and a drawing layer the middle camera zooms and pans.
class CameraScene : public ::testing::Test {
 protected:
  void Build(engine::InputMode mode) {
    h = std::make_unique<SceneHarness>(mode);
    h->LoadScene("Cameras", [this](engine::World& world) {
      namespace ui = engine::ui_build;
      ui::AddCamera(world, engine::Color::Rgb(0xFFFFFF));
      engine::Canvas& canvas = ui::AddCanvas(world, "Canvas", 10);
      scenes::DrawingCameraOptions options;
      cursor = &world.CreateObject("Cursor");
      options.cursor = cursor.Get();
      options.strokeUnderWay = [this] { return drawing; };
      options.pointerInDrawArea = [this] { return overDrawArea; };
      options.handToolActive = [this] { return hand; };
      rig = scenes::AddDrawingCameras(world, canvas.transform(), options);
    });
    h->StepFrames(1);
  }
  u::CameraFlags& flags() { return u::CameraFlags::Of(h->world()); }
  engine::Vec3 camera() { return rig.middleCamera->transform().position(); }
  void ChooseHand() {
    hand = true;
    flags().panRunning = true;  // what choosing the hand tool does
  }
  void Touches(std::initializer_list<std::pair<int, Vec2>> moves) {
    for (auto [finger, at] : moves) h->input().TouchMoved(finger, at);
    h->StepFrames(1);
  }

  std::unique_ptr<SceneHarness> h;
  scenes::DrawingCameraRig rig;
  engine::Ref<engine::GameObject> cursor;
  bool overDrawArea = true;
  bool hand = false;
  bool drawing = false;
};

TEST_F(CameraScene, PinchingApartZoomsInAndTheSizeStaysWithinItsScope) {
  Build(engine::InputMode::Touch);
  ASSERT_FLOAT_EQ(flags().currentOrthographicSize, kStart);
  h->input().TouchDown(0, {500, 400});
  h->input().TouchDown(1, {700, 400});
  h->StepFrames(1);
  Touches({{0, {450, 400}}, {1, {750, 400}}});  // 100 px farther apart
  EXPECT_NEAR(flags().currentOrthographicSize, kStart - 1, 1e-4f);
  Touches({{0, {0, 400}}, {1, {1280, 400}}});  // far apart: never below 2
  h->StepFrames(1);
  EXPECT_FLOAT_EQ(flags().currentOrthographicSize, 2);
  Touches({{0, {600, 400}}, {1, {610, 400}}});  // together: never above 5
  h->StepFrames(1);
  EXPECT_FLOAT_EQ(flags().currentOrthographicSize, 5);
  h->StepSeconds(2);
  EXPECT_NEAR(rig.middleCamera->orthographicSize, 5, 0.01f);
}

TEST_F(CameraScene, TheWheelZoomsOnlyOverTheDrawAreaAndTheCameraEasesAfterIt) {
  Build(engine::InputMode::Desktop);
  h->input().MouseWheel({0, 1});
  h->StepFrames(1);
  const float afterOneStep = flags().currentOrthographicSize;
  EXPECT_NEAR(afterOneStep, kStart - 12 * SceneHarness::kFrame, 1e-4f);
  EXPECT_LT(rig.middleCamera->orthographicSize, kStart);
  EXPECT_GT(rig.middleCamera->orthographicSize, afterOneStep);  // eases, does not jump

  overDrawArea = false;
  h->input().MouseWheel({0, 1});
  h->StepFrames(1);
  EXPECT_FLOAT_EQ(flags().currentOrthographicSize, afterOneStep);

  overDrawArea = true;
  h->input().MouseWheel({0, -1});
  h->StepFrames(1);
  EXPECT_NEAR(flags().currentOrthographicSize, kStart, 1e-4f);
}

TEST_F(CameraScene, ATapOnAZoomButtonZoomsOneVisibleStep) {
  Build(engine::InputMode::Desktop);
  h->Tap(*rig.zoomInButton);
  h->StepSeconds(2);
  // A step at once, and the little a press held for one frame adds.
  const float in = kStart - u::kZoomButtonStep;
  EXPECT_NEAR(flags().currentOrthographicSize, in, 5 * 2 * SceneHarness::kFrame + 1e-4f);
  EXPECT_LT(flags().currentOrthographicSize, kStart - 0.5f);
  EXPECT_NEAR(rig.middleCamera->orthographicSize, flags().currentOrthographicSize, 0.01f);
  h->Tap(*rig.zoomOutButton);
  h->Tap(*rig.zoomOutButton);
  EXPECT_GT(flags().currentOrthographicSize, kStart + 0.4f);
}

TEST_F(CameraScene, AHeldZoomButtonZoomsFiveUnitsASecondAndResetEasesBack) {
  Build(engine::InputMode::Desktop);
  h->PointerDown(h->ScreenPointOf(*rig.zoomInButton));
  h->StepSeconds(0.25);
  // The press's step, then 0.25 s and the frame of the press itself: 5 units a second.
  EXPECT_NEAR(flags().currentOrthographicSize,
              kStart - u::kZoomButtonStep - 5 * (0.25 + SceneHarness::kFrame), 0.01f);
  h->PointerUp(h->ScreenPointOf(*rig.zoomInButton));
  const float wanted = flags().currentOrthographicSize;
  h->StepSeconds(1);
  EXPECT_FLOAT_EQ(flags().currentOrthographicSize, wanted);
  EXPECT_NEAR(rig.middleCamera->orthographicSize, wanted, 0.05f);

  u::CameraZoom::ResetZoom(h->world());
  h->StepSeconds(2);
  EXPECT_NEAR(rig.middleCamera->orthographicSize, kStart, 0.01f);
}

TEST_F(CameraScene, TheZoomButtonsStopPanningWhileHeldWithTheHand) {
  Build(engine::InputMode::Desktop);
  ChooseHand();
  h->PointerDown(h->ScreenPointOf(*rig.zoomOutButton));
  EXPECT_FALSE(flags().panRunning);
  h->PointerUp(h->ScreenPointOf(*rig.zoomOutButton));
  EXPECT_TRUE(flags().panRunning);
  hand = false;
  flags().panRunning = false;
  h->PointerDown(h->ScreenPointOf(*rig.zoomInButton));
  h->PointerUp(h->ScreenPointOf(*rig.zoomInButton));
  EXPECT_FALSE(flags().panRunning);  // without the hand a button never turns panning on
}

TEST_F(CameraScene, TheRightButtonPansWithinBoundsThatGrowWithTheZoom) {
  Build(engine::InputMode::Desktop);
  auto rightDrag = [&](Vec2 from, Vec2 to) {
    h->input().MouseButton(1, true, from);
    h->StepFrames(1);
    for (int i = 1; i <= 10; ++i) {
      h->input().MouseMoved(from + (to - from) * (i / 10.0f));
      h->StepFrames(1);
    }
    h->input().MouseButton(1, false, to);
    h->StepSeconds(2);
  };
  rightDrag({640, 384}, {1000, 384});
  EXPECT_EQ(camera().xy(), (Vec2{0, 0}));  // at the start size the view cannot move
  EXPECT_FALSE(flags().panRunning);        // and the right button lent the pan only for the drag

  flags().currentOrthographicSize = kStart - 1;  // zoomed in by one unit
  h->StepSeconds(2);
  rightDrag({640, 384}, {1200, 100});  // far right and up: the camera goes left and down
  EXPECT_NEAR(camera().x, -kScreenAspect, 0.01f);
  EXPECT_NEAR(camera().y, -1, 0.01f);
}

TEST_F(CameraScene, ARightDragReleasedOutsideTheDrawAreaLetsGo) {
  Build(engine::InputMode::Desktop);
  flags().currentOrthographicSize = kStart - 1;
  h->input().MouseButton(1, true, {640, 384});
  h->StepFrames(1);
  overDrawArea = false;
  h->input().MouseMoved({700, 384});
  h->input().MouseButton(1, false, {700, 384});
  h->StepFrames(2);
  EXPECT_FALSE(flags().touchBegan);
  EXPECT_FALSE(flags().panRunning);
  h->StepSeconds(2);
  const engine::Vec3 settled = camera();
  h->input().MouseMoved({100, 384});
  h->StepSeconds(1);
  EXPECT_EQ(camera(), settled);  // the view no longer follows the pointer
}

TEST_F(CameraScene, AHandFlickGlidesOnInTheSameDirection) {
  Build(engine::InputMode::Desktop);
  ChooseHand();
  flags().currentOrthographicSize = 3;
  h->StepSeconds(2);
  h->input().MouseButton(0, true, {640, 384});
  h->StepFrames(1);
  for (int i = 1; i <= 3; ++i) {
    h->input().MouseMoved({640.0f - 20 * i, 384});
    h->StepFrames(1);
  }
  h->input().MouseButton(0, false, {580, 384});
  h->StepFrames(1);
  const float atRelease = camera().x;
  EXPECT_GT(atRelease, 0);  // the finger went left, the camera right
  h->StepSeconds(2);
  // Where a slow drag would have stopped, plus five of its last 20-pixel steps.
  const float unitsPerPixel = 2 * 3.84f / 768 * (3 / 3.84f);
  EXPECT_NEAR(camera().x, (60 + 5 * 20) * unitsPerPixel, 0.02f);
  EXPECT_GT(camera().x, atRelease);
}

TEST_F(CameraScene, WithTheHandTheFingerLeftAfterAPinchPansWithoutAJump) {
  Build(engine::InputMode::Touch);
  ChooseHand();
  h->input().TouchDown(0, {500, 400});
  h->input().TouchDown(1, {700, 400});
  h->StepFrames(1);
  Touches({{0, {400, 400}}, {1, {800, 400}}});  // 2 units closer
  h->StepSeconds(2);
  const engine::Vec3 before = camera();
  h->input().TouchUp(1, {800, 400});
  h->StepFrames(1);
  Touches({{0, {420, 400}}});
  h->StepFrames(5);
  EXPECT_NEAR(camera().x, before.x, 1e-4f);  // the drag began anew where the finger is
  Touches({{0, {520, 400}}});
  h->StepSeconds(1);
  EXPECT_LT(camera().x, before.x - 0.3f);  // and now follows it
}

TEST_F(CameraScene, TheMagnifierFollowsTheCursorIntoTheZoomedViewOnlyWhileAStrokeIsDrawn) {
  Build(engine::InputMode::Desktop);
  flags().currentOrthographicSize = 3;
  h->StepSeconds(2);
  cursor->transform().SetPosition({1, -0.5f, 0});
  h->StepSeconds(1);
  EXPECT_FALSE(rig.magnifierOutput->gameObject().activeSelf());
  EXPECT_FALSE(rig.magnifier->gameObject().GetComponent<engine::Camera>()->enabled());
  drawing = true;
  h->StepSeconds(3);
  EXPECT_TRUE(rig.magnifierOutput->gameObject().activeSelf());
  const float s = 3 / kStart;  // the cursor's place in the main view, scaled into the zoomed one
  const engine::Vec3 at = rig.magnifier->transform().position();
  EXPECT_NEAR(at.x, 1 * s, 1e-3f);
  EXPECT_NEAR(at.y, -0.5f * s, 1e-3f);
  // The screen shows what the magnifier's camera draws, and the camera draws only now.
  auto* magnifierCamera = rig.magnifier->gameObject().GetComponent<engine::Camera>();
  EXPECT_TRUE(rig.magnifierOutput->texture == magnifierCamera->targetTexture);
  EXPECT_TRUE(magnifierCamera->enabled());
  drawing = false;
  h->StepFrames(1);
  EXPECT_FALSE(rig.magnifierOutput->gameObject().activeSelf());
}

}  // namespace

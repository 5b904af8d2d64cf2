#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/ui/ui_fixtures.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;

namespace {

struct ExpandCase {
  const char* name;
  Vec2 screen;
  float scale;      // expected scale factor
  Vec2 canvasSize;  // expected canvas rect, in canvas units
};

// The reference is 1280 x 768: whichever side of the screen is tighter sets the scale, and the
// canvas grows along the other side, so the reference rectangle always fits.
const ExpandCase EXPAND_CASES[] = {
    {"reference", {1280, 768}, 1, {1280, 768}},
    {"4:3 follows the width", {1024, 768}, 0.8f, {1280, 960}},
    {"20:9 follows the height", {2400, 1080}, 1.40625f, {1706.667f, 768}},
    {"portrait follows the width", {768, 1280}, 0.6f, {1280, 2133.333f}},
    {"twice the reference", {2560, 1536}, 2, {1280, 768}},
};

}  // namespace

TEST(CanvasExpand, TheReferenceRectangleFitsOnEveryScreen) {
  for (const ExpandCase& c : EXPAND_CASES) {
    SCOPED_TRACE(c.name);
    SceneHarness h;
    h.world().Get<Screen>()->width = static_cast<int>(c.screen.x);
    h.world().Get<Screen>()->height = static_cast<int>(c.screen.y);
    h.LoadScene("S", [](World& w) {
      ui_fixtures::MakeCanvas(w).screenMatchMode = ScreenMatchMode::Expand;
    });
    const Canvas& canvas = *h.world().FindObjectOfType<Canvas>();
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
    const Rect rect = canvas.rectTransform()->rect();
    EXPECT_NEAR(rect.width, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(rect.height, c.canvasSize.y, 0.01f);
    EXPECT_GE(rect.width, 1280 - 0.01f);
    EXPECT_GE(rect.height, 768 - 0.01f);
  }
}

TEST(CanvasExpand, MatchingTheHeightStillOverflowsANarrowScreen) {
  // The default mode is kept for the canvases that want it: at 4:3 it keeps the height and
  // leaves the canvas narrower than the reference.
  SceneHarness h;
  h.world().Get<Screen>()->width = 1024;
  h.LoadScene("S", [](World& w) { ui_fixtures::MakeCanvas(w); });
  const Canvas& canvas = *h.world().FindObjectOfType<Canvas>();
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
  EXPECT_NEAR(canvas.rectTransform()->rect().width, 1024, 0.01f);
}

TEST(CanvasExpand, ACameraCanvasFitsTheReferenceInsideTheView) {
  // At 4:3 the camera's view is 10.24 x 7.68 world units; the reference's 1280 canvas units
  // must span its whole width, so a point at the reference's right edge lands on the screen's.
  SceneHarness h;
  h.world().Get<Screen>()->width = 1024;
  GameObject* edge = nullptr;
  h.LoadScene("S", [&](World& w) {
    GameObject& cam = w.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -10};
    Camera& camera = cam.AddComponent<Camera>();
    Canvas& canvas = ui_fixtures::MakeCanvas(w);
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &camera;
    canvas.screenMatchMode = ScreenMatchMode::Expand;
    edge = &ui_fixtures::MakeImage(w, canvas.transform(), "edge", {640, 0}, {0, 0});
  });
  const Vec2 onScreen = h.ScreenPointOf(*edge);
  EXPECT_NEAR(onScreen.x, 1024, 0.01f);
  EXPECT_NEAR(onScreen.y, 384, 0.01f);
}

namespace {

struct AreaCase {
  const char* name;
  Vec2 screen;
  float reservedBottomDp;
  Rect area;  // pixels, origin top-left
};

// A dp is the screen's short side over 360: 768 / 360 pixels on the reference screen.
const AreaCase AREA_CASES[] = {
    {"the whole reference screen", {1280, 768}, 0, {0, 0, 1280, 768}},
    {"a banner strip at the bottom", {1280, 768}, 50, {0, 0, 1280, 768 - 50 * 768 / 360.0f}},
    {"a tall screen letterboxes to 4:3", {720, 1280}, 0, {0, 370, 720, 540}},
    {"the strip comes off before the letterbox", {720, 1560}, 50, {0, 460, 720, 540}},
    {"a wide screen keeps its width", {2560, 1080}, 0, {0, 0, 2560, 1080}},
};

}  // namespace

TEST(CanvasLayoutArea, LeavesOutTheReservedStripAndLetterboxesTallScreens) {
  for (const AreaCase& c : AREA_CASES) {
    SCOPED_TRACE(c.name);
    SceneHarness h;
    Screen& screen = *h.world().Get<Screen>();
    screen.width = static_cast<int>(c.screen.x);
    screen.height = static_cast<int>(c.screen.y);
    screen.reservedBottomDp = c.reservedBottomDp;
    GameObject* corner = nullptr;
    h.LoadScene("S", [&](World& w) {
      Canvas& canvas = ui_fixtures::MakeCanvas(w);
      canvas.screenMatchMode = ScreenMatchMode::Expand;
      canvas.fitLayoutArea = true;
      // A point at the canvas's lower-right corner.
      corner = &ui_fixtures::MakeImage(w, canvas.transform(), "corner", {0, 0}, {0, 0});
      RectOf(*corner)->SetAnchors({1, 0}, {1, 0});
      RectOf(*corner)->SetAnchoredPosition({0, 0});
    });
    h.world().MakeCurrent();
    const Rect area = Screen::LayoutArea();
    EXPECT_NEAR(area.x, c.area.x, 0.01f);
    EXPECT_NEAR(area.y, c.area.y, 0.01f);
    EXPECT_NEAR(area.width, c.area.width, 0.01f);
    EXPECT_NEAR(area.height, c.area.height, 0.01f);
    const Vec2 onScreen = h.ScreenPointOf(*corner);
    EXPECT_NEAR(onScreen.x, area.xMax(), 0.01f);
    EXPECT_NEAR(onScreen.y, area.yMax(), 0.01f);
  }
}

TEST(CanvasLayoutArea, ACameraCanvasMovesUpOutOfTheStripWhileTheBackdropStaysPut) {
  SceneHarness h;
  h.world().Get<Screen>()->reservedBottomDp = 60;  // 128 pixels on the reference screen
  GameObject* bottomOfLayout = nullptr;
  GameObject* bottomOfBackdrop = nullptr;
  h.LoadScene("S", [&](World& w) {
    GameObject& cam = w.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -10};
    Camera& camera = cam.AddComponent<Camera>();
    auto bottomPoint = [&](bool fitLayout) {
      Canvas& canvas = ui_fixtures::MakeCanvas(w, fitLayout ? "Layout" : "Backdrop");
      canvas.renderMode = RenderMode::ScreenSpaceCamera;
      canvas.worldCamera = &camera;
      canvas.screenMatchMode = ScreenMatchMode::Expand;
      canvas.fitLayoutArea = fitLayout;
      GameObject& point = ui_fixtures::MakeImage(w, canvas.transform(), "bottom", {0, 0}, {0, 0});
      RectOf(point)->SetAnchors({0.5f, 0}, {0.5f, 0});
      RectOf(point)->SetAnchoredPosition({0, 0});
      return &point;
    };
    bottomOfLayout = bottomPoint(true);
    bottomOfBackdrop = bottomPoint(false);
  });
  EXPECT_NEAR(h.ScreenPointOf(*bottomOfLayout).y, 768 - 128, 0.01f);
  EXPECT_NEAR(h.ScreenPointOf(*bottomOfLayout).x, 640, 0.01f);
  EXPECT_NEAR(h.ScreenPointOf(*bottomOfBackdrop).y, 768, 0.01f);
}

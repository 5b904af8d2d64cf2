/*
 * Checks how anchors, pivot, size and anchored position combine into a rect, and how canvases
 * scale and map to the screen. The rect tests place children under a parent centred on the origin,
 * so world corners can be compared directly with parent-space values. The canvas tests set the
 * screen size before loading the scene, then compare canvas units with screen pixels and world
 * units.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_raycast.h"
#include "tests/engine/ui/ui_fixtures.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// One placement to apply and the rect it must give. The size delta is added to the span between
// the anchors, so it equals the size only where both anchors coincide.
struct RectCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
  Vec2 lowerLeft, size;  // expected, in the parent's space
};

}  // namespace

// The parent is a 400 x 200 rect centred on the origin.
TEST(RectTransform, AnchorsPivotAndSizeGiveTheRect) {
  // The anchored position runs from the anchor to the pivot. Lower-left: the anchor (-200, -100)
  // plus (10, 20) gives (-190, -80). Upper-right: (200, 100) plus (-5, -5) puts the pivot at (195,
  // 95), and taking off the size of 50 gives (145, 45). Stretched: 400 - 20 by 200 - 40 gives 380
  // x 160. Top strip: the pivot lies on the top edge at y = 100, so a height of 30 starts at 70.
  const RectCase cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {100, 50},
       {0, 0},
       {-50, -25},
       {100, 50}},
      {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {-190, -80}, {100, 50}},
      {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-5, -5}, {145, 45}, {50, 50}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {-20, -40},
       {0, 0},
       {-190, -80},
       {380, 160}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {-200, 70}, {400, 30}},
  };
  SceneHarness h;
  for (const RectCase& c : cases) {
    h.LoadScene("S", [&](World& w) {
      GameObject& parent = CreateUIObject(w, "parent");
      RectOf(parent)->SetSizeDelta({400, 200});
      RectTransform& child = *RectOf(CreateUIObject(w, "child", &parent.transform()));
      child.SetAnchors(c.anchorMin, c.anchorMax);
      child.SetPivot(c.pivot);
      child.SetSizeDelta(c.sizeDelta);
      child.SetAnchoredPosition(c.anchored);
      Vec3 corners[4];
      child.GetWorldCorners(corners);
      // Corner 0 is the lower-left one; corner 2, used further down, is the upper-right.
      ExpectNear(corners[0].xy(), c.lowerLeft, c.name);
      ExpectNear({child.rect().width, child.rect().height}, c.size, c.name);
      // Reading the anchored position back must undo the conversion made by the setter, for every
      // anchor and pivot in the table.
      ExpectNear(child.anchoredPosition(), c.anchored, c.name);
    });
  }
}

TEST(RectTransform, LocalPositionStaysTheTruthSoMovesShowInTheAnchoredPosition) {
  SceneHarness h;
  h.LoadScene("S", [](World& w) {
    GameObject& parent = CreateUIObject(w, "parent");
    RectOf(parent)->SetSizeDelta({400, 200});
    RectTransform& child = *RectOf(CreateUIObject(w, "child", &parent.transform()));
    child.SetAnchors({0, 0}, {0, 0});
    child.SetAnchoredPosition({10, 10});
    // Bypasses the setters, so the getter has to work from localPosition: 10 + 25 = 35. A stored
    // copy of the anchored position would still say 10.
    child.localPosition.x += 25;  // what a position tween does
    ExpectNear(child.anchoredPosition(), {35, 10}, "moved");
  });
}

TEST(RectTransform, ChildrenKeepTheirAnchorsWhenTheParentIsResized) {
  SceneHarness h;
  h.LoadScene("S", [](World& w) {
    GameObject& parent = CreateUIObject(w, "parent");
    RectOf(parent)->SetSizeDelta({400, 200});
    RectTransform& corner = *RectOf(CreateUIObject(w, "corner", &parent.transform()));
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({50, 50});
    corner.SetAnchoredPosition({0, 0});
    RectTransform& fill = *RectOf(CreateUIObject(w, "fill", &parent.transform()));
    // Insets of 10 on each side, which keep the rect 20 smaller than its parent in both
    // directions.
    fill.Stretch({10, 10}, {-10, -10});
    RectTransform& inner = *RectOf(CreateUIObject(w, "inner", &fill.transform()));
    inner.SetAnchors({0, 0}, {0, 0});
    inner.SetPivot({0, 0});
    inner.SetAnchoredPosition({0, 0});

    // The children are not touched after this, so their new places come from the parent's resize
    // alone.
    RectOf(parent)->SetSizeDelta({600, 300});

    Vec3 c[4];
    corner.GetWorldCorners(c);
    ExpectNear(c[2].xy(), {300, 150}, "corner child stays in the upper-right corner");
    ExpectNear({fill.rect().width, fill.rect().height}, {580, 280}, "stretched child grows");
    // The 600 x 300 parent has its lower-left corner at (-300, -150), and the inset of 10 moves
    // the stretched child's corner to (-290, -140). The grandchild is pinned there, so the resize
    // must reach it through two levels.
    inner.GetWorldCorners(c);
    ExpectNear(c[0].xy(), {-290, -140}, "grandchild follows its stretched parent's corner");
  });
}

TEST(RectTransform, PivotChangeKeepsTheAnchoredPositionAndMovesTheRect) {
  SceneHarness h;
  h.LoadScene("S", [](World& w) {
    RectTransform& r = *RectOf(CreateUIObject(w, "r"));
    r.SetSizeDelta({100, 100});
    // With the anchored position fixed at (0, 0), the pivot point stays put and the rect shifts
    // around it, by half its size from a centred pivot.
    r.SetPivot({0, 0});
    Vec3 c[4];
    r.GetWorldCorners(c);
    ExpectNear(c[0].xy(), {0, 0}, "the lower-left corner is now at the pivot");
    ExpectNear(r.anchoredPosition(), {0, 0}, "anchored position kept");
  });
}

TEST(Canvas, ScreenCanvasScalesFromTheReferenceResolution) {
  SceneHarness h;
  // Both sides are 1.5 times 1280 x 768, so the scale is 1.5 whichever side the canvas matches.
  h.world().Get<Screen>()->width = 1920;
  h.world().Get<Screen>()->height = 1152;
  GameObject* image = nullptr;
  h.LoadScene("S", [&](World& w) {
    Canvas& canvas = ui_fixtures::MakeCanvas(w);
    image = &ui_fixtures::MakeImage(w, canvas.transform(), "image", {100, -50});
  });
  const Canvas& canvas = *h.world().FindObjectOfType<Canvas>();
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.5f);
  ExpectNear({canvas.rectTransform()->rect().width, canvas.rectTransform()->rect().height},
             {1280, 768}, "reference-sized canvas");
  // The offset (100, -50) is scaled by 1.5 from the screen centre (960, 576). Its y changes sign
  // because canvas y points up and screen y points down.
  ExpectNear(h.ScreenPointOf(*image), {960 + 150, 576 + 75}, "image on screen");
}

TEST(Canvas, MatchingTheWidthScalesByTheWidth) {
  SceneHarness h;
  // Only the width doubles. The height ratio stays 1, so a result of 2 shows that the height had
  // no say.
  h.world().Get<Screen>()->width = 2560;
  h.LoadScene("S", [](World& w) { ui_fixtures::MakeCanvas(w).matchWidthOrHeight = 0; });
  EXPECT_FLOAT_EQ(h.world().FindObjectOfType<Canvas>()->scaleFactor(), 2.0f);
}

TEST(Canvas, CameraCanvasMapsOneHundredUnitsToOneWorldUnit) {
  SceneHarness h;
  GameObject* image = nullptr;
  h.LoadScene("S", [&](World& w) {
    GameObject& cam = w.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -10};
    Camera& camera = cam.AddComponent<Camera>();
    Canvas& canvas = ui_fixtures::MakeCanvas(w);
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &camera;
    image = &ui_fixtures::MakeImage(w, canvas.transform(), "image", {100, 50});
  });
  // At 100 units to one world unit, the offset (100, 50) becomes (1, 0.5).
  const Vec3 world = image->transform().position();
  ExpectNear(world.xy(), {1.0f, 0.5f}, "world position");
  EXPECT_NEAR(world.z, 0, 1e-4f);
  // From the screen centre (640, 384), 100 to the right and 50 up gives (740, 334).
  ExpectNear(h.ScreenPointOf(*image), {740, 334}, "screen position");

  // A drag helper's round trip: screen point -> canvas-local point -> world point.
  const Canvas& canvas = *h.world().FindObjectOfType<Canvas>();
  Vec2 local;
  // An assertion rather than an expectation, because local has no initial value and must not be
  // read if the conversion fails.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *canvas.rectTransform(), {740, 334}, canvas.eventCamera(), local));
  ExpectNear(local, {100, 50}, "canvas-local point");
  ExpectNear(canvas.transform().TransformPoint(local).xy(), {1.0f, 0.5f}, "back to the world");
}

/*
 * Checks how a ScrollRect's content moves after a drag: gliding on, stopping on request, and
 * returning to its edge. BuildStrip makes the scene, the harness drags in screen pixels, and
 * ContentX reads the result. The view covers x 340 to 940 and y 284 to 484 on screen, so the drags
 * at y 384 start and end inside it.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_mask.h"
#include "tests/engine/ui/ui_fixtures.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;
using ui_fixtures::MakeCanvas;
using ui_fixtures::MakeImage;

namespace {

// A 600-unit-wide view over a 3000-unit strip whose left edge starts at the view's left edge.
ScrollRect& BuildStrip(World& w,
                       ScrollRect::MovementType movement = ScrollRect::MovementType::Elastic) {
  Canvas& canvas = MakeCanvas(w);
  GameObject& view = MakeImage(w, canvas.transform(), "view", {0, 0}, {600, 200});
  view.AddComponent<RectMask2D>();
  GameObject& content = CreateUIObject(w, "content", &view.transform());
  RectTransform& c = *RectOf(content);
  // Anchor and pivot both sit at the middle of the left edge, so an anchored x of 0 means the two
  // left edges meet. Negative values have scrolled further into the strip, and positive ones leave
  // a gap at its start.
  c.SetAnchors({0, 0.5f}, {0, 0.5f});
  c.SetPivot({0, 0.5f});
  c.SetSizeDelta({3000, 200});
  c.SetAnchoredPosition({0, 0});
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.content = &c;
  scroll.movementType = movement;
  return scroll;
}

float ContentX(SceneHarness& h) {
  // Finds the strip by the name BuildStrip gives it, so the two must agree.
  return RectOf(*h.world().Find("content"))->anchoredPosition().x;
}

}  // namespace

TEST(ScrollRect, ReleasedDragGlidesOnAndSlowsDown) {
  SceneHarness h;
  h.LoadScene("S", [](World& w) { BuildStrip(w); });
  ScrollRect& scroll = *h.world().FindObjectOfType<ScrollRect>();
  h.Drag({800, 384}, {500, 384}, 5);  // a quick swipe to the left
  const float releasedAt = ContentX(h);
  EXPECT_LT(releasedAt, -250);
  // Read before any more time is stepped, as the starting speed for the later comparison.
  const float v0 = scroll.velocity().x;
  EXPECT_LT(v0, -1000) << "fast swipe, content units per second";
  EXPECT_EQ(scroll.velocity().y, 0);

  h.StepSeconds(0.5);
  const float v1 = scroll.velocity().x;
  EXPECT_LT(ContentX(h), releasedAt) << "keeps going the same way";
  EXPECT_LT(v0, v1);
  EXPECT_LT(v1, 0);
  // The speed falls by the rate raised to the elapsed seconds. A rate of 0.25, for example, would
  // leave half the speed after half a second.
  EXPECT_NEAR(v1 / v0, std::pow(scroll.decelerationRate, 0.5f), 0.05f);
}

TEST(ScrollRect, StopMovementStopsTheGlide) {
  SceneHarness h;
  h.LoadScene("S", [](World& w) { BuildStrip(w); });
  ScrollRect& scroll = *h.world().FindObjectOfType<ScrollRect>();
  h.Drag({800, 384}, {500, 384}, 5);
  // Called while the released content still has speed; the second that follows would show any
  // glide left over.
  scroll.StopMovement();
  const float stoppedAt = ContentX(h);
  h.StepSeconds(1);
  EXPECT_EQ(scroll.velocity().x, 0);
  EXPECT_FLOAT_EQ(ContentX(h), stoppedAt);
}

TEST(ScrollRect, EdgesSpringBackOrHold) {
  for (auto movement : {ScrollRect::MovementType::Elastic, ScrollRect::MovementType::Clamped}) {
    SceneHarness h;
    h.LoadScene("S", [&](World& w) { BuildStrip(w, movement); });
    h.Drag({500, 384}, {800, 384}, 5);  // pulls the start of the strip past the left edge
    // Read before the spring has its two seconds. The pointer moved 300 pixels, so an elastic
    // strip must follow by less than that and a clamped one not at all.
    const float pulled = ContentX(h);
    h.StepSeconds(2);
    if (movement == ScrollRect::MovementType::Elastic) {
      EXPECT_GT(pulled, 0);
      EXPECT_LT(pulled, 300) << "the edge resists";
    } else {
      EXPECT_LE(pulled, 0.001f);
    }
    EXPECT_NEAR(ContentX(h), 0, 0.5f) << "back at the edge";
  }
}

/*
 * Checks trigger reports and point queries against small scenes that are stepped frame by frame.
 * The trigger tests build their boxes with Box and hand each TriggerLog a pointer to one local
 * vector, so calls to both sides land there in the order they came. That vector is declared before
 * the harness and so outlives the scene whose components point at it. The query tests ask about
 * points in the world and compare the colliders returned.
 */
#include "engine/physics2d/physics2d.h"

#include <gtest/gtest.h>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/trigger_handler.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;
using Log = std::vector<std::string>;

namespace {

struct TriggerLog : Component, ITriggerHandler2D {
  Log* log;
  bool destroyOtherOnEnter = false;
  explicit TriggerLog(Log* l) : log(l) {}
  void OnTriggerEnter2D(Collider2D& other) override {
    log->push_back(gameObject().name + ".enter:" + other.gameObject().name);
    // Comes after the name is logged, because `other` must not be used once its object is
    // destroyed.
    if (destroyOtherOnEnter) world().DestroyImmediate(other.gameObject());
  }
  void OnTriggerExit2D(Collider2D* other) override {
    // Exit passes a pointer where enter passes a reference: the other collider may no longer
    // exist, and null is logged as "gone".
    log->push_back(gameObject().name + ".exit:" + (other ? other->gameObject().name : "gone"));
  }
};

// The box is one unit wide unless scaled. With a null log the object gets no handler, so its side
// of a contact leaves no entry.
GameObject& Box(World& w, const std::string& name, Vec3 at, bool trigger, Log* log) {
  GameObject& o = w.CreateObject(name);
  o.transform().localPosition = at;
  o.AddComponent<BoxCollider2D>().isTrigger = trigger;
  if (log) o.AddComponent<TriggerLog>(log);
  return o;
}

}  // namespace

TEST(Physics2D, TriggerEnterAndExitAreReportedOnceEachToBothObjects) {
  Log log;
  SceneHarness h;
  h.LoadScene("S", [&](World& w) {
    Box(w, "cell", {0, 0, 0}, true, &log);
    Box(w, "piece", {5, 0, 0}, false, &log);
  });
  GameObject& piece = *h.world().Find("piece");
  h.StepFrames(2);
  EXPECT_TRUE(log.empty());
  // The cell spans -0.5 to 0.5 in x and the piece now 0 to 1, so they overlap. Stepping three
  // frames shows that a lasting overlap does not repeat the enter.
  piece.transform().localPosition = {0.5f, 0, 0};
  h.StepFrames(3);
  piece.transform().localPosition = {0.9f, 0.3f, 0};  // still overlapping
  h.StepFrames(2);
  // The piece now spans 0.5 to 1.5 and the cell ends at 0.5: the shared strip has no width, which
  // counts as an exit.
  piece.transform().localPosition = {1.0f, 0, 0};  // edges touching do not overlap
  h.StepFrames(3);
  EXPECT_EQ(log,
            (Log{"cell.enter:piece", "piece.enter:cell", "cell.exit:piece", "piece.exit:cell"}));
}

TEST(Physics2D, HiddenOrDestroyedCollidersEndTheirOverlaps) {
  Log log;
  SceneHarness h;
  h.LoadScene("S", [&](World& w) {
    Box(w, "cell", {0, 0, 0}, true, &log);
    Box(w, "a", {0.2f, 0, 0}, false, nullptr);
    Box(w, "b", {0.3f, 0, 0}, false, nullptr);
  });
  h.StepFrames(1);
  // A hidden object still exists, so its exit can name it. The destroyed one is gone when its exit
  // is reported, so the handler gets null.
  h.world().Find("a")->SetActive(false);
  h.world().Destroy(*h.world().Find("b"));
  h.StepFrames(2);
  EXPECT_EQ(log, (Log{"cell.enter:a", "cell.enter:b", "cell.exit:a", "cell.exit:gone"}));
  // Checks the stored contacts too, since a pair left behind would not show in the log.
  EXPECT_EQ(h.world().Get<Physics2D>()->contactCount(), 0u);
}

TEST(Physics2D, AHandlerMayDestroyTheOtherObjectDuringTheReports) {
  Log log;
  SceneHarness h;
  h.LoadScene("S", [&](World& w) {
    // Set while the scene is being built, so the flag is in place before the first step can report
    // the overlap.
    Box(w, "cell", {0, 0, 0}, true, &log).GetComponent<TriggerLog>()->destroyOtherOnEnter = true;
    Box(w, "piece", {0.1f, 0, 0}, false, &log);
  });
  h.StepFrames(3);
  // The piece has a handler as well, but it is destroyed inside the cell's enter call, before its
  // own enter is due.
  EXPECT_EQ(log, (Log{"cell.enter:piece", "cell.exit:gone"}))
      << "the destroyed side hears nothing more";
}

TEST(Physics2D, RotatedBoxesOverlapByTheirShapeNotTheirBounds) {
  Log log;
  SceneHarness h;
  h.LoadScene("S", [&](World& w) {
    Box(w, "diamond", {0, 0, 0}, true, &log).transform().localEulerAngles = {0, 0, 45};
    // Inside the diamond's bounding box (half-width 0.707) but outside the diamond itself.
    Box(w, "corner", {1.1f, 1.1f, 0}, false, nullptr).transform().localScale = {0.8f, 0.8f, 1};
  });
  // The small box spans 0.7 to 1.5 on both axes, so it cuts the diamond's bounds, which end at
  // 0.707. The diamond's edge there is x + y = 0.707, while the box's nearest corner adds up to
  // 1.4.
  h.StepFrames(1);
  EXPECT_TRUE(log.empty());
}

TEST(Physics2D, OverlapPointAllListsTopmostFirst) {
  SceneHarness h;
  h.LoadScene("S", [](World& w) {
    auto withOrder = [&](const std::string& name, float z, int sortingOrder) {
      GameObject& o = Box(w, name, {0, 0, z}, false, nullptr);
      o.AddComponent<SpriteRenderer>().sortingOrder = sortingOrder;
    };
    withOrder("low", -5, 0);
    // Sorting order outranks depth: this box comes first with order 3 although the other three
    // under the point have a nearer z.
    withOrder("high", 0, 3);
    withOrder("nearLow", -6, 0);
    Box(w, "plain", {0, 0, -9}, false, nullptr);  // no renderer: order 0 ...
    Box(w, "away", {5, 0, 0}, false, nullptr);
  });
  std::vector<std::string> names;
  // The point lies inside four of the boxes; "away" starts at x = 4.5 and must be missing from the
  // list.
  for (Collider2D* c : Physics2D::OverlapPointAll({0.1f, 0.1f}))
    names.push_back(c->gameObject().name);
  // ... so it sorts with the order-0 renderers by its nearer z.
  EXPECT_EQ(names, (std::vector<std::string>{"high", "plain", "nearLow", "low"}));
  EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f})->gameObject().name, "high");
  EXPECT_EQ(Physics2D::OverlapPoint({-3, 0}), nullptr);
}

TEST(Physics2D, ShapeColliderHitsOnlyOpaquePixels) {
  SceneHarness h;
  h.LoadScene("S", [](World& w) {
    // 100 x 100 pixels (one world unit); only the left half is painted.
    auto texture = Texture::Create("half", 100, 100, Color::Clear());
    // Pixels are stored row by row with four bytes each, alpha last, so this makes columns 0 to 49
    // opaque and leaves the rest transparent.
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 50; ++x)
        texture->pixels[(static_cast<std::size_t>(y) * 100 + x) * 4 + 3] = 255;
    GameObject& part = w.CreateObject("part");
    part.transform().localPosition = {2, 0, 0};
    part.AddComponent<ShapeCollider2D>().sprite = Sprite::FromTexture(texture);
  });
  // Centred at x = 2, the picture covers 1.5 to 2.5 and its painted half 1.5 to 2.0. The points at
  // 2.25 and 2.45 are inside the picture but on clear pixels; 3.0 is outside it altogether.
  const std::pair<Vec2, bool> cases[] = {{{1.75f, 0}, true},
                                         {{1.55f, 0.45f}, true},
                                         {{2.25f, 0}, false},
                                         {{2.45f, 0.4f}, false},
                                         {{3.0f, 0}, false}};
  for (auto [point, hit] : cases)
    EXPECT_EQ(Physics2D::OverlapPoint(point) != nullptr, hit) << point.x << "," << point.y;
  const Rect bounds = h.world().Find("part")->GetComponent<ShapeCollider2D>()->WorldBounds();
  EXPECT_NEAR(bounds.x, 1.5f, 1e-4f);
  EXPECT_NEAR(bounds.width, 0.5f, 1e-4f) << "overlaps use the painted part's box";
}

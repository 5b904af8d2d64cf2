/*
 * Feeds mouse and touch input through a scene harness and checks which objects the event system
 * calls, and in which order. Small scenes are built from canvases, images and colliders whose
 * components append "name.event" strings to a shared log, or count clicks; the tests then compare
 * the log with the expected sequence. The logs and counters are declared before the harness, so
 * they outlive the world whose components and listeners point to them. Screen positions assume the
 * reference screen of 1280 x 768, whose centre is {640, 384}.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixtures.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;
using ui_fixtures::EventLog;
using ui_fixtures::MakeCanvas;
using ui_fixtures::MakeImage;
using Log = std::vector<std::string>;

namespace {

// A canvas with one button at its centre, and a counter for its clicks. The listener captures
// this, so the object must stay where it is and outlive the world it was built into; the tests
// declare it before the harness for that reason.
struct ButtonScene {
  int clicks = 0;
  GameObject* button = nullptr;
  void Build(World& w, bool interactable) {
    Canvas& canvas = MakeCanvas(w);
    button = &MakeImage(w, canvas.transform(), "button", {0, 0}, {200, 80});
    auto& b = button->AddComponent<Button>();
    b.interactable = interactable;
    b.onClick.AddListener([this] { ++clicks; });
    // A label inside the button catches the pointer too; the click bubbles up to the button.
    MakeImage(w, button->transform(), "label", {0, 0}, {100, 40});
  }
};

}  // namespace

TEST(EventSystem, ButtonClickFiresOnceAndOnlyWhenInteractable) {
  for (bool interactable : {true, false}) {
    ButtonScene scene;
    SceneHarness h;
    h.LoadScene("S", [&](World& w) { scene.Build(w, interactable); });
    // The tap lands on the label, which has no click handler of its own, so the count also proves
    // that the click reaches the parent button.
    h.Tap(*h.world().Find("label"));
    // Extra frames without input, to show that one tap does not go on clicking.
    h.StepFrames(5);
    EXPECT_EQ(scene.clicks, interactable ? 1 : 0) << "interactable " << interactable;
  }
}

// Press and release must happen over the same object. The pointer leaves for the corner of the
// screen, far from the 200 x 80 button at the centre, so the release there counts as no click.
TEST(EventSystem, ReleasingOutsideThePressedObjectIsNoClick) {
  ButtonScene scene;
  SceneHarness h;
  h.LoadScene("S", [&](World& w) { scene.Build(w, true); });
  h.PointerDown(h.ScreenPointOf(*scene.button));
  h.PointerMove({5, 5});
  h.PointerUp({5, 5});
  EXPECT_EQ(scene.clicks, 0);
}

TEST(EventSystem, PressedButtonShowsThePressedTint) {
  ButtonScene scene;
  SceneHarness h;
  h.LoadScene("S", [&](World& w) { scene.Build(w, true); });
  const Graphic& g = *scene.button->GetComponent<Graphic>();
  h.PointerDown(h.ScreenPointOf(*scene.button));
  EXPECT_EQ(g.tint(), scene.button->GetComponent<Button>()->pressedColor);
  // The release has to restore the normal tint even though the pointer still rests on the button.
  h.PointerUp(h.ScreenPointOf(*scene.button));
  EXPECT_EQ(g.tint(), Color::White());
}

// Without an override the order among siblings decides, and the later one wins. The nested canvas
// carries order 5 in two rows, but only the row that also sets overrideSorting lifts its image
// above the sibling.
TEST(EventSystem, TopmostOfOverlappingImagesTakesTheClick) {
  struct Case {
    const char* name;
    int firstCanvasOrder, secondCanvasOrder;
    bool firstOverrides;
    const char* expected;
  };
  // Two images under one canvas, the first with a nested canvas of its own.
  const Case cases[] = {
      {"later sibling is drawn on top", 0, 0, false, "second"},
      {"nested canvas with a higher sorting order wins", 5, 0, true, "first"},
      {"sorting order of a nested canvas counts only with override", 5, 0, false, "second"},
  };
  for (const Case& c : cases) {
    Log log;
    SceneHarness h;
    h.LoadScene("S", [&](World& w) {
      Canvas& canvas = MakeCanvas(w);
      GameObject& first = MakeImage(w, canvas.transform(), "first", {0, 0});
      auto& nested = first.AddComponent<Canvas>();
      nested.sortingOrder = c.firstCanvasOrder;
      nested.overrideSorting = c.firstOverrides;
      first.AddComponent<EventLog>(&log);
      MakeImage(w, canvas.transform(), "second", {20, 0}).AddComponent<EventLog>(&log);
    });
    h.TapAt({650, 384});  // where both overlap
    // Stops the test here when nothing was hit, because calling back() on an empty vector is
    // undefined.
    ASSERT_FALSE(log.empty()) << c.name;
    EXPECT_EQ(log.back(), std::string(c.expected) + ".click") << c.name;
  }
}

TEST(EventSystem, HigherCanvasSortingOrderIsHitFirstAndOverlaysAboveCameraCanvases) {
  Log log;
  SceneHarness h;
  h.LoadScene("S", [&](World& w) {
    GameObject& cam = w.CreateObject("cam");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -10};
    Camera& camera = cam.AddComponent<Camera>();
    Canvas& high = MakeCanvas(w, "high", 10);
    high.renderMode = RenderMode::ScreenSpaceCamera;
    high.worldCamera = &camera;
    MakeImage(w, high.transform(), "onHigh").AddComponent<EventLog>(&log);
    // The low canvas is created after the high one, so an event system that went by creation order
    // alone would pick the wrong image.
    Canvas& low = MakeCanvas(w, "low", 1);
    low.renderMode = RenderMode::ScreenSpaceCamera;
    low.worldCamera = &camera;
    MakeImage(w, low.transform(), "onLow").AddComponent<EventLog>(&log);
  });
  h.TapAt({640, 384});
  // The full sequence of a mouse tap: the object is entered before it is pressed, and the click
  // follows the release. There is no exit, since a mouse pointer stays where it is after the
  // button is let go.
  EXPECT_EQ(log, (Log{"onHigh.enter", "onHigh.down", "onHigh.up", "onHigh.click"}));

  log.clear();
  h.LoadScene("T", [&](World& w) {
    GameObject& cam = w.CreateObject("cam");
    Camera& camera = cam.AddComponent<Camera>();
    // Sorting order 100 against 0 for the overlay: the render mode has to outrank the number, as
    // an overlay lies above whatever a camera canvas shows.
    Canvas& camCanvas = MakeCanvas(w, "camCanvas", 100);
    camCanvas.renderMode = RenderMode::ScreenSpaceCamera;
    camCanvas.worldCamera = &camera;
    MakeImage(w, camCanvas.transform(), "onCamera").AddComponent<EventLog>(&log);
    MakeImage(w, MakeCanvas(w, "overlay", 0).transform(), "onOverlay").AddComponent<EventLog>(&log);
  });
  h.TapAt({640, 384});
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "onOverlay.click");
}

TEST(EventSystem, DragBeginsOnlyPastTheThreshold) {
  Log log;
  SceneHarness h;
  h.LoadScene("S", [&](World& w) {
    Canvas& canvas = MakeCanvas(w);
    MakeImage(w, canvas.transform(), "piece", {0, 0}, {300, 300}).AddComponent<EventLog>(&log);
  });
  auto& events = *h.world().Get<EventSystem>();
  const Vec2 start{640, 384};
  h.PointerDown(start);
  // One unit short of the threshold must produce neither beginDrag nor drag. The offset is taken
  // from the event system, so the test holds for whatever threshold is set.
  h.PointerMove(start + Vec2{events.dragThreshold - 1, 0});  // inside the threshold: no drag yet
  EXPECT_EQ(log, (Log{"piece.enter", "piece.down"}));
  // The move that crosses the threshold yields both beginDrag and the first drag; the next move
  // yields the second drag.
  h.PointerMove(start + Vec2{events.dragThreshold + 5, 0});
  h.PointerMove(start + Vec2{40, 0});
  h.PointerUp(start + Vec2{40, 0});
  // Released over itself, the dragged object that took the press still gets its click.
  EXPECT_EQ(log, (Log{"piece.enter", "piece.down", "piece.beginDrag", "piece.drag", "piece.drag",
                      "piece.up", "piece.click", "piece.endDrag"}));
  // The drag target has to be let go on release, otherwise the next press would begin with an
  // object still held.
  EXPECT_EQ(events.PointerData(kMousePointerId)->pointerDrag.Get(), nullptr);
}

// The press goes to the child button and the drag to the parent strip, since the button has no
// drag handler. Once the strip takes the drag, the press on the button is void. The release at x =
// 600 is only 40 units from the centre and still over the 200 wide button, so only the cancelled
// press keeps the click away.
TEST(EventSystem, ADragTakenByAParentCancelsTheChildsPressAndClick) {
  Log log;
  SceneHarness h;
  h.LoadScene("S", [&](World& w) {
    Canvas& canvas = MakeCanvas(w);
    GameObject& strip = MakeImage(w, canvas.transform(), "strip", {0, 0}, {600, 300});
    // Handles the drag calls alone and no press or click, so the log shows what reaches the strip
    // and nothing else. OnDrag stays silent to keep the expected log independent of the number of
    // moves.
    struct DragOnly : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
      Log* log;
      explicit DragOnly(Log* l) : log(l) {}
      void OnBeginDrag(const PointerEventData&) override { log->push_back("strip.beginDrag"); }
      void OnDrag(const PointerEventData&) override {}
      void OnEndDrag(const PointerEventData&) override { log->push_back("strip.endDrag"); }
    };
    strip.AddComponent<DragOnly>(&log);
    GameObject& button = MakeImage(w, strip.transform(), "button", {0, 0}, {200, 100});
    button.AddComponent<Button>().onClick.AddListener([&] { log.push_back("clicked"); });
  });
  h.Drag({640, 384}, {600, 384}, 4);
  EXPECT_EQ(log, (Log{"strip.beginDrag", "strip.endDrag"}));
}

TEST(EventSystem, EnterAndExitFollowThePointerAcrossCellsDuringADrag) {
  Log log;
  SceneHarness h(InputMode::Touch);
  h.LoadScene("S", [&](World& w) {
    Canvas& canvas = MakeCanvas(w);
    GameObject& panel = MakeImage(w, canvas.transform(), "panel", {0, 0}, {400, 100});
    // The panel lies behind the cells and is 400 wide, so it is taken out of hit testing and only
    // the cells can be found under the pointer.
    panel.GetComponent<Image>()->raycastTarget = false;
    for (int i = 0; i < 3; ++i)
      MakeImage(w, panel.transform(), "cell" + std::to_string(i),
                {-100.0f + 100.0f * static_cast<float>(i), 0})
          .AddComponent<EventLog>(&log);
  });
  // Across cell0, cell1 and cell2, from left to right, and lift the finger.
  h.Drag({540, 384}, {740, 384}, 4);
  // Presses, drags and releases are logged as well; only the enter and exit entries matter for
  // this test.
  std::erase_if(
      log, [](const std::string& e) { return !e.ends_with(".enter") && !e.ends_with(".exit"); });
  // Each cell is left before the next is entered. The last exit comes from lifting the finger: a
  // touch pointer ends there, whereas a mouse would go on hovering.
  EXPECT_EQ(log, (Log{"cell0.enter", "cell0.exit", "cell1.enter", "cell1.exit", "cell2.enter",
                      "cell2.exit"}));
}

// The ids 3 and 7 stand for two fingers that touch within the same frame. Each must keep its own
// press and drag state: moving finger 7 by 50 pixels starts a drag on "right" and must not spoil
// the click of finger 3, which has not moved.
TEST(EventSystem, TwoFingersAreTwoPointers) {
  int clicks = 0;
  Log log;
  SceneHarness h(InputMode::Touch);
  h.LoadScene("S", [&](World& w) {
    Canvas& canvas = MakeCanvas(w);
    MakeImage(w, canvas.transform(), "left", {-300, 0})
        .AddComponent<Button>()
        .onClick.AddListener([&] { ++clicks; });
    MakeImage(w, canvas.transform(), "right", {300, 0}).AddComponent<EventLog>(&log);
  });
  InputState& input = h.input();
  input.TouchDown(3, {340, 384});  // on "left"
  input.TouchDown(7, {940, 384});  // on "right"
  h.StepFrames(1);
  input.TouchMoved(7, {990, 384});  // drag the second finger only
  h.StepFrames(1);
  // Both fingers lift in one frame, each over the object it pressed, so each gives a click,
  // including the one that was dragging.
  input.TouchUp(3, {340, 384});
  input.TouchUp(7, {990, 384});
  h.StepFrames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log, (Log{"right.enter", "right.down", "right.beginDrag", "right.drag", "right.up",
                      "right.click", "right.endDrag", "right.exit"}));
  EXPECT_EQ(h.world().Get<EventSystem>()->PointerData(3), nullptr) << "a lifted finger is gone";
}

// The toggle starts switched on, so the first tap reports false and the second true.
TEST(EventSystem, ToggleFlipsOnClickAndReportsTheValue) {
  std::vector<bool> values;
  SceneHarness h;
  h.LoadScene("S", [&](World& w) {
    Canvas& canvas = MakeCanvas(w);
    GameObject& o = MakeImage(w, canvas.transform(), "toggle");
    // The check image is a child in the middle of the toggle, so the taps may land on it and still
    // have to flip its parent.
    GameObject& check = MakeImage(w, o.transform(), "check", {}, {50, 50});
    auto& t = o.AddComponent<Toggle>();
    t.graphic = check.GetComponent<Graphic>();
    t.onValueChanged.AddListener([&](bool on) { values.push_back(on); });
  });
  GameObject& toggle = *h.world().Find("toggle");
  h.Tap(toggle);
  h.Tap(toggle);
  EXPECT_EQ(values, (std::vector<bool>{false, true}));
  // After the second tap the toggle is on again, and its graphic must be visible with it.
  EXPECT_TRUE(h.world().Find("check")->GetComponent<Graphic>()->enabled());
}

namespace {

// Records the mouse callbacks that objects with a collider receive, as opposed to the pointer
// events that go to graphics.
struct MouseLog : Component, IMouseHandler {
  Log* log;
  explicit MouseLog(Log* l) : log(l) {}
  void OnMouseDown(const PointerEventData&) override {
    log->push_back(gameObject().name + ".mouseDown");
  }
  void OnMouseDrag(const PointerEventData&) override {
    log->push_back(gameObject().name + ".mouseDrag");
  }
  void OnMouseUp(const PointerEventData&) override {
    log->push_back(gameObject().name + ".mouseUp");
  }
};

// A camera canvas whose image has a collider of its own rect, and a world collider elsewhere.
void ColliderScene(World& w, Log& log, bool panelOverWorldPiece) {
  GameObject& cam = w.CreateObject("cam");
  cam.tag = "MainCamera";
  cam.transform().localPosition = {0, 0, -10};
  Camera& camera = cam.AddComponent<Camera>();
  Canvas& canvas = MakeCanvas(w);
  canvas.renderMode = RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &camera;
  GameObject& slot = MakeImage(w, canvas.transform(), "slot", {-300, 0});
  slot.AddComponent<BoxCollider2D>().size = {100, 100};  // rect units
  slot.AddComponent<MouseLog>(&log);
  GameObject& piece = w.CreateObject("piece");
  piece.transform().localPosition = {3, 0, 0};
  piece.AddComponent<BoxCollider2D>();
  piece.AddComponent<MouseLog>(&log);
  if (panelOverWorldPiece) MakeImage(w, canvas.transform(), "panel", {300, 0}, {200, 200});
}

}  // namespace

// Without the panel the piece keeps getting mouseDrag and mouseUp although the pointer has long
// left it, because the callbacks follow the collider that took the press. With the panel on top
// the press never reaches the piece, so nothing at all is logged.
TEST(EventSystem, CollidersGetMouseCallbacksUnlessAnotherObjectsGraphicIsAbove) {
  for (bool panel : {false, true}) {
    Log log;
    SceneHarness h;
    h.LoadScene("S", [&](World& w) { ColliderScene(w, log, panel); });
    h.Drag(h.ScreenPointOf(*h.world().Find("piece")), {100, 100}, 2);
    if (panel) {
      EXPECT_TRUE(log.empty()) << "the panel's graphic shields the piece";
    } else {
      EXPECT_EQ(log,
                (Log{"piece.mouseDown", "piece.mouseDrag", "piece.mouseDrag", "piece.mouseUp"}));
    }
  }
}

// The slot's image lies over its own collider. A graphic shields only the colliders of other
// objects, so the slot still gets its down and up.
TEST(EventSystem, AColliderOnTheImagesOwnObjectStillGetsTheMouse) {
  Log log;
  SceneHarness h;
  h.LoadScene("S", [&](World& w) { ColliderScene(w, log, false); });
  h.Tap(*h.world().Find("slot"));
  EXPECT_EQ(log, (Log{"slot.mouseDown", "slot.mouseUp"}));
}

TEST(EventSystem, HidingThePressedObjectStopsItsCallbacksSafely) {
  Log log;
  SceneHarness h;
  h.LoadScene("S", [&](World& w) { ColliderScene(w, log, false); });
  GameObject& slot = *h.world().Find("slot");
  h.PointerDown(h.ScreenPointOf(slot));
  // Hides the object between press and release. The later move and release must then find no
  // receiver: neither a mouseDrag nor a mouseUp may follow the mouseDown.
  slot.SetActive(false);
  h.PointerMove({10, 10});
  h.PointerUp({10, 10});
  EXPECT_EQ(log, (Log{"slot.mouseDown"}));
}

TEST(EventSystem, GraphicsTurnedEdgeOnOrShrunkAwayCatchNoPointer) {
  // A card lying over a button: turned edge-on about y, or scaled to nothing, it covers no
  // point, so the tap reaches the button underneath.
  struct Pose {
    Vec3 euler;
    Vec3 scale;
  };
  for (Pose pose : {Pose{{0, 90, 0}, {1, 1, 1}}, Pose{{0, 0, 0}, {0, 0, 0}}}) {
    ButtonScene scene;
    SceneHarness h;
    h.LoadScene("S", [&](World& w) {
      scene.Build(w, true);
      // The card is a sibling created after the button, so it is drawn above it, and at 300 x 200
      // it would cover the whole 200 x 80 button. In its normal pose it would take the tap, which
      // makes a click on the button proof that the card was passed over.
      GameObject& card =
          MakeImage(w, *scene.button->transform().parent(), "card", {0, 0}, {300, 200});
      card.transform().localEulerAngles = pose.euler;
      card.transform().localScale = pose.scale;
    });
    h.Tap(*scene.button);
    h.StepFrames(2);
    EXPECT_EQ(scene.clicks, 1) << "euler y " << pose.euler.y << " scale " << pose.scale.x;
  }
}

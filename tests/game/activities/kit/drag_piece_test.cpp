#include "game/activities/kit/drag_piece.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"
#include "scenes/puzzle/play_shell.h"
#include "tests/support/scene_harness.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::DragPiece;
using testing_support::SceneHarness;
namespace ui = engine::ui_build;

// Screen points of the reference 1280 x 768 screen, and the canvas points they show.
constexpr Vec2 kPieceAt{-400, 0}, kLeftTargetAt{0, 0}, kRightTargetAt{400, 0};
// Canvas points have their origin at the screen centre with y upwards, while screen points start
// at the top left with y downwards. So {-200, 100} becomes {440, 284}.
Vec2 Screen(Vec2 canvas) {
  return {640 + canvas.x, 384 - canvas.y};
}

// Pieces and targets on a play canvas in the camera's space, as the activities lay them out: a
// picture that catches the pointer and a box collider the size of the picture.
struct DragScene {
  // Callback log in firing order; tests compare it whole, so a changed order, an extra call or a
  // missing one fails them.
  std::vector<std::string> events;
  DragPiece* piece = nullptr;
  DragPiece* other = nullptr;
  GameObject* panel = nullptr;
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  // The answer onDrop gives: false sends the piece home, true leaves it where it was dropped.
  bool takeOnDrop = false;

  // Needs panel to be set already, since the new object is parented to its transform.
  GameObject& Picture(engine::World& w, const std::string& name, Vec2 at) {
    GameObject& o = ui::Box(w, name, panel->transform(), at, {120, 120});
    o.AddComponent<engine::Image>();
    o.AddComponent<engine::BoxCollider2D>().size = {120, 120};
    return o;
  }
  DragPiece& Piece(engine::World& w, const std::string& name, Vec2 at) {
    GameObject& o = Picture(w, name, at);
    o.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
    auto& p = o.AddComponent<DragPiece>();
    // The callbacks capture this, so the scene must stay at the same address once built.
    p.onBegin = [this](DragPiece& d) { events.push_back("begin " + d.gameObject().name); };
    p.onContact = [this](DragPiece&, GameObject& g) { events.push_back("contact " + g.name); };
    p.onDrop = [this](DragPiece&, const std::vector<GameObject*>& under) {
      std::string names = "drop";
      for (const GameObject* g : under) names += " " + g->name;
      events.push_back(names);
      // Read at the moment of the drop, so a test can still change the flag after Build has run.
      return takeOnDrop;
    };
    p.onEnd = [this](DragPiece& d) { events.push_back("end " + d.gameObject().name); };
    return p;
  }
  void Build(engine::World& w) {
    engine::Camera& camera = ui::AddCamera(w, engine::Color::White());
    engine::Canvas& canvas = scenes::AddPlayCanvas(w, "ActivityPanels", 0, &camera);
    panel = &ui::Fill(w, "Panel", canvas.transform());
    left = &Picture(w, "Left", kLeftTargetAt);
    right = &Picture(w, "Right", kRightTargetAt);
    piece = &Piece(w, "Piece", kPieceAt);
    // Boxes are 120 units high, so this one spans y -310 to -190 and stays clear of Piece, which
    // spans -60 to 60.
    other = &Piece(w, "Other", {-400, -250});
  }
  Vec2 PieceOnScreen(const SceneHarness& h) const { return h.ScreenPointOf(piece->gameObject()); }
};

class DragPieceTest : public ::testing::Test {
 protected:
  explicit DragPieceTest(engine::InputMode mode = engine::InputMode::Desktop) : h(mode) {
    engine::InstallTweens(h.world());
    h.LoadScene("Drag", [this](engine::World& w) { scene.Build(w); });
    h.StepFrames(2);
    // Taken after the two frames and before any input, as the place each return is measured
    // against.
    home = scene.piece->transform().position();
  }
  SceneHarness h;
  DragScene scene;
  engine::Vec3 home;
};

TEST_F(DragPieceTest, HeldPieceFollowsTheFingerAndGoesHomeWhenNothingTakesIt) {
  h.PointerDown(Screen(kPieceAt));
  h.PointerMove(Screen({-300, 0}));
  h.PointerMove(Screen({-200, 100}));
  EXPECT_TRUE(scene.piece->IsHeld());
  EXPECT_EQ(DragPiece::Held(h.world()), scene.piece);
  const Vec2 shown = scene.PieceOnScreen(h);
  EXPECT_NEAR(shown.x, Screen({-200, 100}).x, 0.5);
  EXPECT_NEAR(shown.y, Screen({-200, 100}).y, 0.5);

  h.PointerUp(Screen({-200, 100}));
  EXPECT_FALSE(scene.piece->IsHeld());
  EXPECT_EQ(DragPiece::Held(h.world()), nullptr);
  EXPECT_EQ(scene.piece->transform().position(), home);
  // At {-200, 100} the piece's left and right edges are at -260 and -140, short of the left
  // target's edge at -60, so no contact is logged and the drop lists no names.
  EXPECT_EQ(scene.events, (std::vector<std::string>{"begin Piece", "drop", "end Piece"}));
}

TEST_F(DragPieceTest, ContactsWhileHeldComeInTheOrderThePieceMeetsThem) {
  // Across the left target onto the right one: both are met, the drop finds the right one.
  h.Drag(Screen(kPieceAt), Screen(kRightTargetAt), 40);
  EXPECT_EQ(scene.events, (std::vector<std::string>{"begin Piece", "contact Left", "contact Right",
                                                    "drop Right", "end Piece"}));
}

TEST_F(DragPieceTest, APieceTheActivityTakesStaysWhereItWasDropped) {
  scene.takeOnDrop = true;
  h.Drag(Screen(kPieceAt), Screen(kLeftTargetAt), 20);
  EXPECT_NEAR(scene.PieceOnScreen(h).x, Screen(kLeftTargetAt).x, 0.5);
  EXPECT_FALSE(scene.piece->IsHeld());
}

TEST_F(DragPieceTest, ARefusedDragLeavesThePiecePut) {
  scene.piece->canBegin = [](DragPiece&) { return false; };
  // The path ends on the left target, so a drag that had begun would have logged events; the empty
  // log shows that the refusal silences all the callbacks.
  h.Drag(Screen(kPieceAt), Screen(kLeftTargetAt), 20);
  EXPECT_EQ(scene.piece->transform().position(), home);
  EXPECT_TRUE(scene.events.empty());
}

TEST_F(DragPieceTest, AGlidingReturnEndsAtHome) {
  scene.piece->returnSeconds = 0.25f;
  // Released at y 200 the piece reaches down to 140, above the left target's top edge at 60, so
  // nothing lies under it.
  h.Drag(Screen(kPieceAt), Screen({0, 200}), 10);
  EXPECT_NE(scene.piece->transform().position(), home) << "the glide has only begun";
  // Slightly longer than the 0.25 s glide, so the tween has finished before the exact comparison.
  h.StepSeconds(0.3);
  EXPECT_EQ(scene.piece->transform().position(), home);
}

TEST_F(DragPieceTest, HidingThePanelMidDragSendsThePieceHomeAndFreesTheFinger) {
  h.PointerDown(Screen(kPieceAt));
  h.PointerMove(Screen({-300, 0}));
  h.PointerMove(Screen({-250, 50}));
  scene.panel->SetActive(false);  // a dialog covers the level
  EXPECT_FALSE(scene.piece->IsHeld());
  // Checked without stepping a frame: hiding the panel must itself put the piece back, not a later
  // update.
  EXPECT_EQ(scene.piece->transform().position(), home);
  // The finger lifts while the panel is hidden, after the hold has already ended.
  h.PointerUp(Screen({-250, 50}));
  scene.panel->SetActive(true);
  h.StepFrames(1);
  // The next drag works as the first did.
  h.Drag(Screen(kPieceAt), Screen({-200, 0}), 10);
  EXPECT_EQ(scene.events.back(), "end Piece");
  EXPECT_EQ(scene.piece->transform().position(), home);
}

TEST_F(DragPieceTest, ADestroyedHeldPieceHoldsNothing) {
  h.PointerDown(Screen(kPieceAt));
  h.PointerMove(Screen({-300, 0}));
  h.PointerMove(Screen({-250, 0}));
  h.world().Destroy(scene.piece->gameObject());  // a replay clears the level mid-drag
  h.StepFrames(1);
  // Asks the world rather than scene.piece, which must not be used once its object is destroyed.
  EXPECT_EQ(DragPiece::Held(h.world()), nullptr);
  h.PointerUp(Screen({-250, 0}));
  // Another piece can be picked up at once.
  h.Drag(Screen({-400, -250}), Screen({-200, -250}), 10);
  EXPECT_EQ(scene.events.back(), "end Other");
}

TEST_F(DragPieceTest, LosingTheWindowFocusMidDragEndsTheHold) {
  h.PointerDown(Screen(kPieceAt));
  h.PointerMove(Screen({-300, 0}));
  h.PointerMove(Screen({-250, 0}));
  h.input().ReleaseAll();  // what the window does when it loses the focus
  // No PointerUp is sent; ReleaseAll alone has to end the hold.
  h.StepFrames(2);
  EXPECT_FALSE(scene.piece->IsHeld());
  EXPECT_EQ(scene.piece->transform().position(), home);
}

// Runs the same scene with the harness in touch mode, where fingers are told apart by their ids.
class DragPieceTouchTest : public DragPieceTest {
 protected:
  DragPieceTouchTest() : DragPieceTest(engine::InputMode::Touch) {}
};

TEST_F(DragPieceTouchTest, ASecondFingerNeitherPicksUpAnotherPieceNorTakesTheHeldOne) {
  engine::InputState& input = h.input();
  const Vec2 otherHome = h.ScreenPointOf(scene.other->gameObject());
  input.TouchDown(1, Screen(kPieceAt));
  h.StepFrames(1);
  for (float x : {-350.f, -300.f, -250.f}) {
    input.TouchMoved(1, Screen({x, 0}));
    h.StepFrames(1);
  }
  input.TouchDown(2, otherHome);
  h.StepFrames(1);
  for (float y : {50.f, 100.f, 150.f}) {
    // Screen y grows downwards, so subtracting moves the finger up, from 634 to 484 by the last
    // step.
    input.TouchMoved(2, {otherHome.x + 100, otherHome.y - y});
    h.StepFrames(1);
  }
  // Compared exactly, because a piece that was never picked up has not moved at all.
  EXPECT_EQ(h.ScreenPointOf(scene.other->gameObject()), otherHome);
  EXPECT_NEAR(scene.PieceOnScreen(h).x, Screen({-250, 0}).x, 0.5);
  // Lifting the second finger must not release the piece, which belongs to finger 1.
  input.TouchUp(2, {otherHome.x + 100, otherHome.y - 150});
  h.StepFrames(1);
  EXPECT_TRUE(scene.piece->IsHeld()) << "the first finger still holds its piece";
  // A finger the system takes away ends the hold like a release.
  input.TouchUp(1, Screen({-250, 0}), /*canceled=*/true);
  h.StepFrames(2);
  EXPECT_FALSE(scene.piece->IsHeld());
  EXPECT_EQ(scene.piece->transform().position(), home);
}

}  // namespace

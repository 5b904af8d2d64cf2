// The drawing screen played through real pointer input on the simulated clock.
#include <cmath>

#include "engine/input/input_state.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/drawing/logic/line.h"
#include "game/drawing/logic/paint_line.h"
#include "tests/game/drawing/drawing_fixture.h"

namespace {

using drawing_test::DrawingTest;
namespace draw = Fernhollow::Brushvale::Logic;

// On the first picture (the house): a stretch of wall left of the door, the roof and the wall.
constexpr float WALL_Y = 380, WALL_FROM = 150, WALL_TO = 250;
constexpr float ROOF_X = 300, ROOF_Y = 200;

class DrawingScreenTest : public DrawingTest {
 protected:
  void StrokeOnWall() { h.Drag(Page(WALL_FROM, WALL_Y), Page(WALL_TO, WALL_Y), 10); }
  engine::LineRenderer& LineOf(engine::GameObject& o) {
    return *o.GetComponent<engine::LineRenderer>();
  }
  void ChooseTool(const char* name) { h.Tap(Named(name)); }
  bool Enabled(const char* button) { return ButtonNamed(button).interactable; }
};

TEST_F(DrawingScreenTest, ADragDrawsOneSmoothedStrokeThatUndoAndRedoHideAndShow) {
  ASSERT_EQ(instance().name, "house");
  EXPECT_FALSE(Enabled("UndoButton"));
  EXPECT_FALSE(Enabled("RedoButton"));
  StrokeOnWall();
  ASSERT_EQ(Drawn().size(), 1u);
  engine::GameObject& stroke = *Drawn()[0];
  EXPECT_EQ(stroke.name, "Line");
  EXPECT_GE(LineOf(stroke).positionCount(), 3);
  EXPECT_EQ(stroke.GetComponent<draw::Line>(), nullptr) << "a finished stroke no longer reacts";
  EXPECT_EQ(history().GetPoolSize(), 1);
  EXPECT_TRUE(Enabled("UndoButton"));
  EXPECT_FALSE(Enabled("RedoButton"));

  h.Tap(Named("UndoButton"));
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(Enabled("UndoButton"));
  EXPECT_TRUE(Enabled("RedoButton"));
  h.Tap(Named("RedoButton"));
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(LineOf(stroke).sortingOrder, 1);
}

TEST_F(DrawingScreenTest, APressPaintsInItsOwnFrameAndAClickLeavesADot) {
  h.PointerDown(Page(200, WALL_Y));
  ASSERT_EQ(Drawn().size(), 1u);
  engine::LineRenderer& dot = LineOf(*Drawn()[0]);
  ASSERT_EQ(dot.positionCount(), 2) << "the press itself shows paint";
  EXPECT_EQ(manager().cursor->transform().localScale.x,
            manager().cursorDefaultSize.x / draw::GameManager::CURSOR_CLICK_SHRINK)
      << "the cursor shrinks while pressed";
  h.PointerUp(Page(200, WALL_Y));
  EXPECT_EQ(manager().cursor->transform().localScale, manager().cursorDefaultSize);
  ASSERT_EQ(dot.positionCount(), 2);
  const engine::Vec3 gap = dot.GetPosition(0) - dot.GetPosition(1);
  EXPECT_NEAR(gap.x, 0.015f, 1e-5f);
  EXPECT_NEAR(gap.y, 0.015f, 1e-5f);
  EXPECT_EQ(history().GetPoolSize(), 1);
}

TEST_F(DrawingScreenTest, ARepeatedFillIsRecordedOnceAndThePartFadesToTheColour) {
  ChooseTool("fill");
  draw::ShapePart& roof = Part("roof");
  const engine::Color red = manager().currentToolContent->MainColor();
  h.TapAt(Page(ROOF_X, ROOF_Y));
  h.TapAt(Page(ROOF_X, ROOF_Y));
  EXPECT_EQ(history().GetPoolSize(), 1);
  EXPECT_EQ(roof.targetColor, red);
  EXPECT_NE(roof.spriteRenderer->color, red) << "it fades rather than jumps";
  EXPECT_EQ(Part("wall").targetColor, engine::Color::White()) << "the neighbour keeps its colour";
  h.StepSeconds(1.5);
  EXPECT_EQ(roof.spriteRenderer->color, red);
  EXPECT_FALSE(roof.IsFading()) << "a settled part does no more work";
  // The same colour after another action counts again: roof, wall, roof makes three.
  h.TapAt(Page(WALL_FROM, WALL_Y));
  h.TapAt(Page(ROOF_X, ROOF_Y));
  EXPECT_EQ(history().GetPoolSize(), 3);
  EXPECT_EQ(record().shapePartsColors.at("roof"), red);
}

TEST_F(DrawingScreenTest, APartFilledAfterStrokesCoversThemAndUndoRestoresItsOrder) {
  h.Drag(Page(ROOF_X - 40, ROOF_Y), Page(ROOF_X + 40, ROOF_Y), 8);
  const int strokeOrder = LineOf(*Drawn()[0]).sortingOrder;
  ChooseTool("fill");
  h.TapAt(Page(ROOF_X, ROOF_Y));
  draw::ShapePart& roof = Part("roof");
  EXPECT_GT(roof.SortingOrder(), strokeOrder);
  ChooseTool("pencil");
  StrokeOnWall();
  EXPECT_GT(LineOf(*Drawn()[1]).sortingOrder, roof.SortingOrder());
  h.Tap(Named("UndoButton"));
  h.Tap(Named("UndoButton"));
  EXPECT_EQ(roof.targetColor, engine::Color::White());
  EXPECT_EQ(roof.SortingOrder(), roof.initialSortingOrder);
  EXPECT_LT(roof.SortingOrder(), strokeOrder) << "below the strokes again";
}

TEST_F(DrawingScreenTest, ANewStrokeAfterUndosRemovesTheUndoneStrokes) {
  for (int i = 0; i < 3; ++i) StrokeOnWall();
  h.Tap(Named("UndoButton"));
  h.Tap(Named("UndoButton"));
  StrokeOnWall();
  h.StepFrames(1);
  EXPECT_EQ(Drawn().size(), 2u);
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(history().GetPoolSize(), 2);
  EXPECT_TRUE(Enabled("UndoButton"));
  EXPECT_FALSE(Enabled("RedoButton"));
}

TEST_F(DrawingScreenTest, EachPictureKeepsItsOwnDrawingAndHistoryAcrossScenes) {
  StrokeOnWall();
  engine::GameObject* stroke = Drawn()[0];
  h.Tap(Named("NextButton"));
  EXPECT_EQ(history().GetPoolSize(), 0);
  EXPECT_FALSE(Enabled("UndoButton"));
  h.Tap(Named("UndoButton"));  // disabled, and another picture's history anyway
  h.Tap(Named("PreviousButton"));
  ASSERT_EQ(Drawn().size(), 1u);
  EXPECT_TRUE(stroke->activeSelf()) << "undo never reaches another picture";

  h.LoadScene(scenes::kFirstPageScene);
  h.StepFrames(1);
  EXPECT_FALSE(instance().activeInHierarchy()) << "the picture waits hidden";
  OpenDrawing();
  EXPECT_EQ(instance().name, "house");
  ASSERT_EQ(Drawn().size(), 1u);
  EXPECT_EQ(Drawn()[0], stroke);
  EXPECT_TRUE(stroke->activeInHierarchy());
  EXPECT_EQ(history().GetPoolSize(), 1);
  EXPECT_TRUE(Enabled("UndoButton"));
}

TEST_F(DrawingScreenTest, NextAndPreviousComeRoundAndTheArrowKeysPage) {
  const int count = static_cast<int>(shapes().shapes.size());
  ASSERT_GE(count, 25);
  auto& number = *Named("ShapeOrder").GetComponent<engine::Text>();
  EXPECT_EQ(number.text, "1/" + std::to_string(count));
  h.Tap(Named("PreviousButton"));
  EXPECT_EQ(number.text, std::to_string(count) + "/" + std::to_string(count));
  // The keys act while the pointer is over the picture.
  h.PointerMove(Page(320, 240));
  h.input().Key(engine::KeyCode::RightArrow, true);
  h.StepFrames(1);
  h.input().Key(engine::KeyCode::RightArrow, false);
  h.StepFrames(1);
  EXPECT_EQ(number.text, "1/" + std::to_string(count));
}

TEST_F(DrawingScreenTest, APictureChangedMidStrokeLeavesTheStrokeWholeOnItsOwnPicture) {
  h.PointerDown(Page(WALL_FROM, WALL_Y));
  h.PointerMove(Page(200, WALL_Y));
  h.input().Key(engine::KeyCode::RightArrow, true);
  h.StepFrames(1);
  EXPECT_EQ(manager().currentLine.Get(), nullptr);
  h.PointerMove(Page(300, 300));
  h.PointerUp(Page(300, 300));
  EXPECT_EQ(history().GetPoolSize(), 0) << "nothing drawn on the new picture";
  EXPECT_TRUE(Drawn().empty());
  h.input().Key(engine::KeyCode::RightArrow, false);
  h.Tap(Named("PreviousButton"));
  EXPECT_EQ(history().GetPoolSize(), 1);
  ASSERT_EQ(Drawn().size(), 1u);
  EXPECT_EQ(Drawn()[0]->GetComponent<draw::Line>(), nullptr);
}

TEST_F(DrawingScreenTest, AReleaseOffThePictureEndsTheStroke) {
  h.PointerDown(Page(WALL_FROM, WALL_Y));
  h.PointerMove(Page(200, WALL_Y));
  const engine::Vec2 offPicture{640, 740};
  h.PointerMove(offPicture);
  h.PointerUp(offPicture);
  EXPECT_EQ(manager().currentLine.Get(), nullptr);
  const int points = LineOf(*Drawn()[0]).positionCount();
  h.PointerMove(Page(300, 300));  // back over the picture with nothing pressed
  h.StepFrames(2);
  EXPECT_EQ(LineOf(*Drawn()[0]).positionCount(), points);
  EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(DrawingScreenTest, StampsTurnLessThanFifteenDegreesEitherWay) {
  ChooseTool("stamp");
  for (int i = 0; i < 30; ++i) h.TapAt(Page(100 + 15 * i, 300));
  ASSERT_EQ(Drawn().size(), 30u);
  for (engine::GameObject* stamp : Drawn()) {
    EXPECT_EQ(stamp->name, "Stamp");
    const float turn = stamp->transform().localEulerAngles.z;
    EXPECT_GE(turn, -15);
    EXPECT_LE(turn, 14);
    EXPECT_EQ(turn, std::round(turn));
    EXPECT_NE(stamp->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
  }
  EXPECT_EQ(history().GetPoolSize(), 30);
  // A thickness button does nothing for stamps.
  draw::ThicknessSize* before = manager().currentThickness.Get();
  h.Tap(Named("Thickness_3"));
  EXPECT_EQ(manager().currentThickness.Get(), before);
}

TEST_F(DrawingScreenTest, APencilsDripsRunDownAndSettle) {
  h.Drag(Page(100, 100), Page(500, 120), 60);  // a second of drawing
  const auto drips = Drawn()[0]->GetComponentsInChildren<draw::PaintLine>();
  ASSERT_GE(drips.size(), 4u);
  EXPECT_LE(drips.size(), 8u) << "at most one every 0.15 s";
  for (const draw::PaintLine* drip : drips) {
    const float run = drip->firstPoint.y - drip->targetPoint.y;
    EXPECT_GE(run, 0.2f);
    EXPECT_LE(run, 1.3f);
  }
  h.StepSeconds(120, 0.1f);
  for (const draw::PaintLine* drip : drips) {
    EXPECT_FALSE(drip->isLerping);
    EXPECT_NEAR(drip->secondPoint.y, drip->targetPoint.y, draw::PaintLine::SETTLED);
  }
}

TEST_F(DrawingScreenTest, TheTrashEmptiesThePictureAfterAYes) {
  StrokeOnWall();
  ChooseTool("fill");
  h.TapAt(Page(ROOF_X, ROOF_Y));
  h.Tap(Named("TrashButton"));
  h.Tap(Named("NoButton"));
  EXPECT_EQ(history().GetPoolSize(), 2);
  h.Tap(Named("TrashButton"));
  h.Tap(Named("YesButton"));
  h.StepFrames(1);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(history().GetPoolSize(), 0);
  EXPECT_EQ(Part("roof").spriteRenderer->color, engine::Color::White());
  EXPECT_EQ(record().shapePartsColors.at("roof"), engine::Color::White());
  EXPECT_EQ(record().currentSortingOrder(), 0);
  EXPECT_FALSE(Enabled("UndoButton"));
  EXPECT_EQ(h.world().Find("TrashConfirmDialog"), nullptr) << "the dialog is closed";
}

class DrawingTouchTest : public DrawingTest {
 protected:
  DrawingTouchTest() : DrawingTest(engine::InputMode::Touch) {}
};

TEST_F(DrawingTouchTest, ASecondFingerEndsTheStrokeWhereItIs) {
  h.PointerDown(Page(WALL_FROM, WALL_Y));
  h.PointerMove(Page(200, WALL_Y));
  h.PointerMove(Page(230, WALL_Y));
  h.input().TouchDown(1, Page(400, 300));
  h.StepFrames(1);
  EXPECT_EQ(manager().currentLine.Get(), nullptr);
  ASSERT_EQ(Drawn().size(), 1u);
  const int points = Drawn()[0]->GetComponent<engine::LineRenderer>()->positionCount();
  h.PointerMove(Page(300, 300));
  h.input().TouchUp(1, Page(400, 300));
  h.PointerUp(Page(300, 300));
  EXPECT_EQ(Drawn().size(), 1u) << "neither finger started another stroke";
  EXPECT_EQ(Drawn()[0]->GetComponent<engine::LineRenderer>()->positionCount(), points);
  EXPECT_EQ(history().GetPoolSize(), 1);
}

}  // namespace

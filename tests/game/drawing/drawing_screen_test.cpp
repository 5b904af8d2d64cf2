// The drawing screen played through real pointer input on the simulated clock.
#include <cmath>

#include "engine/input/input_state.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/drawing/screens/confirm_dialog.h"
#include "game/drawing/section/drawing_flags.h"
#include "game/drawing/tools/line.h"
#include "game/drawing/tools/paint_line.h"
#include "tests/game/drawing/drawing_fixture.h"

namespace {

using drawing_test::DrawingTest;
namespace draw = game::drawing;

// On the first picture (the house): a stretch of wall left of the door, the roof and the wall.
constexpr float WALL_Y = 380, WALL_FROM = 150, WALL_TO = 250;
constexpr float ROOF_X = 300, ROOF_Y = 200;

// The helpers act through taps and drags on the same controls a player uses, so a test that calls
// them covers the button wiring and the pointer handling as well as the drawing logic behind them.
class DrawingScreenTest : public DrawingTest {
 protected:
  // The stroke runs 100 page units sideways at a constant height, long enough to be a real drag
  // and not a click, which follows other rules.
  void StrokeOnWall() { h.Drag(Page(WALL_FROM, WALL_Y), Page(WALL_TO, WALL_Y), 10); }
  // The component is dereferenced unchecked, so the object passed in must be a drawn line.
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
  // ASSERT stops the test here on an empty picture, because the next line takes element 0.
  ASSERT_EQ(Drawn().size(), 1u);
  engine::GameObject& stroke = *Drawn()[0];
  EXPECT_EQ(stroke.name, "Line");
  // A plain click leaves two points, so three or more show that the drag itself added to the line.
  EXPECT_GE(LineOf(stroke).positionCount(), 3);
  EXPECT_EQ(stroke.GetComponent<draw::Line>(), nullptr) << "a finished stroke no longer reacts";
  EXPECT_EQ(history().GetPoolSize(), 1);
  EXPECT_TRUE(Enabled("UndoButton"));
  EXPECT_FALSE(Enabled("RedoButton"));

  // Undo hides the stroke and does not destroy it: the reference taken above stays valid and is
  // read again after the redo, where the stroke still has order 1, the first a fresh picture hands
  // out.
  h.Tap(Named("UndoButton"));
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(Enabled("UndoButton"));
  EXPECT_TRUE(Enabled("RedoButton"));
  h.Tap(Named("RedoButton"));
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(LineOf(stroke).sortingOrder, 1);
}

TEST_F(DrawingScreenTest, APressPaintsInItsOwnFrameAndAClickLeavesADot) {
  // The button goes down with no move or release after it, so the paint checked next can come from
  // the press alone.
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
  // The two points lie 0.015 apart on both axes, with point 0 the greater, so the click's line has
  // a small length to draw. The tolerance allows for float rounding in the subtraction.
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
  // The second tap repeats both the part and the colour of the newest action, so it adds no
  // history entry, and one undo is enough to take the fill back.
  h.TapAt(Page(ROOF_X, ROOF_Y));
  EXPECT_EQ(history().GetPoolSize(), 1);
  // The target changes at once while the renderer's colour follows over the next frames. Code that
  // needs to know what a part was filled with must read targetColor, since the shown colour may
  // still be on its way.
  EXPECT_EQ(roof.targetColor, red);
  EXPECT_NE(roof.spriteRenderer->color, red) << "it fades rather than jumps";
  EXPECT_EQ(Part("wall").targetColor, engine::Color::White()) << "the neighbour keeps its colour";
  h.StepSeconds(1.5);
  EXPECT_EQ(roof.spriteRenderer->color, red);
  EXPECT_FALSE(roof.IsFading()) << "a settled part does no more work";
  // The same colour after another action counts again: roof, wall, roof makes three.
  h.TapAt(Page(WALL_FROM, WALL_Y));
  // The pool holds 1 entry after the two roof taps and 2 after the wall. This tap has the roof's
  // present colour, but the newest entry belongs to the wall, so it is recorded as the third.
  h.TapAt(Page(ROOF_X, ROOF_Y));
  EXPECT_EQ(history().GetPoolSize(), 3);
  EXPECT_EQ(record().shapePartsColors.at("roof"), red);
}

TEST_F(DrawingScreenTest, APartFilledAfterStrokesCoversThemAndUndoRestoresItsOrder) {
  h.Drag(Page(ROOF_X - 40, ROOF_Y), Page(ROOF_X + 40, ROOF_Y), 8);
  // The order is copied before the fill so that the later comparisons use the stroke's own layer.
  const int strokeOrder = LineOf(*Drawn()[0]).sortingOrder;
  ChooseTool("fill");
  h.TapAt(Page(ROOF_X, ROOF_Y));
  draw::ShapePart& roof = Part("roof");
  EXPECT_GT(roof.SortingOrder(), strokeOrder);
  ChooseTool("pencil");
  StrokeOnWall();
  EXPECT_GT(LineOf(*Drawn()[1]).sortingOrder, roof.SortingOrder());
  // The first undo hides the wall stroke and the second takes back the fill. The roof has no
  // earlier fill to return to, so it gets white and its initial sorting order.
  h.Tap(Named("UndoButton"));
  h.Tap(Named("UndoButton"));
  EXPECT_EQ(roof.targetColor, engine::Color::White());
  EXPECT_EQ(roof.SortingOrder(), roof.initialSortingOrder);
  EXPECT_LT(roof.SortingOrder(), strokeOrder) << "below the strokes again";
  // The picture's record keeps what the fill gave the part; only the part itself goes back.
  EXPECT_EQ(record().shapePartsColors.at("roof"), manager().currentToolContent->MainColor());
  EXPECT_GT(record().shapePartsSortingOrder.at("roof"), strokeOrder);
  // One redo brings back the older of the two undone actions, the fill, and leaves the wall stroke
  // hidden. Colour and order must match the record, which the undo left untouched.
  h.Tap(Named("RedoButton"));
  EXPECT_EQ(roof.targetColor, record().shapePartsColors.at("roof"));
  EXPECT_EQ(roof.SortingOrder(), record().shapePartsSortingOrder.at("roof"));
}

TEST_F(DrawingScreenTest, AClickWithASquareEndedToolLeavesNothing) {
  // Without rounded edges a click has no dot to leave, so the line begun by the press has to be
  // withdrawn on release, together with its history entry and its sorting order.
  manager().currentTool->roundedEdges = false;
  h.TapAt(Page(200, WALL_Y));
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(history().GetPoolSize(), 0);
  EXPECT_FALSE(Enabled("UndoButton"));
  EXPECT_EQ(record().currentSortingOrder(), 0) << "the order it took is given back";
  // A drag with it draws as usual, on the order the click gave back.
  StrokeOnWall();
  ASSERT_EQ(Drawn().size(), 1u);
  // The click took order 1 and put the counter back to 0, so this stroke gets 1. A leaked order
  // would show here as 2.
  EXPECT_EQ(LineOf(*Drawn()[0]).sortingOrder, 1);
}

TEST_F(DrawingScreenTest, ANewStrokeAfterUndosRemovesTheUndoneStrokes) {
  // Three strokes are made, two are undone and one is added: 3 - 2 + 1 leaves two objects and two
  // history entries. Drawn() is compared as well as Shown() because the undone strokes must be
  // gone and not merely hidden.
  for (int i = 0; i < 3; ++i) StrokeOnWall();
  h.Tap(Named("UndoButton"));
  h.Tap(Named("UndoButton"));
  StrokeOnWall();
  // A frame passes before counting so that the removal of the undone strokes can take effect.
  h.StepFrames(1);
  EXPECT_EQ(Drawn().size(), 2u);
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(history().GetPoolSize(), 2);
  EXPECT_TRUE(Enabled("UndoButton"));
  EXPECT_FALSE(Enabled("RedoButton"));
}

TEST_F(DrawingScreenTest, EachPictureKeepsItsOwnDrawingAndHistoryAcrossScenes) {
  StrokeOnWall();
  // The pointer is kept to compare identity later: after the scene changes the picture must hold
  // this very object, not a rebuilt copy.
  engine::GameObject* stroke = Drawn()[0];
  h.Tap(Named("NextButton"));
  EXPECT_EQ(history().GetPoolSize(), 0);
  EXPECT_FALSE(Enabled("UndoButton"));
  h.Tap(Named("UndoButton"));  // disabled, and another picture's history anyway
  h.Tap(Named("PreviousButton"));
  ASSERT_EQ(Drawn().size(), 1u);
  EXPECT_TRUE(stroke->activeSelf()) << "undo never reaches another picture";

  // Out through the home button and back through the album's cell of the picture.
  const auto leaveAndReturn = [&] {
    // Leaving destroys the scene's GameManager but not the picture, which stays inactive with its
    // strokes and history. State that has to outlive the screen therefore cannot be kept in the
    // manager.
    h.Tap(Named("HomeButton"));
    h.StepFrames(1);
    EXPECT_EQ(h.world().FindObjectOfType<draw::GameManager>(), nullptr);
    EXPECT_FALSE(instance().activeInHierarchy()) << "the picture waits hidden";
    h.StepSeconds(2.5);  // the section's logo splash, the first time
    h.Tap(Named("AlbumButton"));
    h.StepFrames(2);
    // The album cells count from 1 and lastSelectedShape from 0, so index 0 opens "Shape-1".
    h.Tap(Named("Shape-" + std::to_string(shapes().lastSelectedShape + 1)));
    h.StepFrames(2);
  };
  leaveAndReturn();
  EXPECT_EQ(instance().name, "house");
  ASSERT_EQ(Drawn().size(), 1u);
  EXPECT_EQ(Drawn()[0], stroke);
  EXPECT_TRUE(stroke->activeInHierarchy());
  EXPECT_EQ(history().GetPoolSize(), 1);
  EXPECT_TRUE(Enabled("UndoButton"));

  // The picture chosen last is the one that comes back, fills and all.
  h.Tap(Named("NextButton"));
  // The name is copied because instance() is asked again after the scenes have changed.
  const std::string second = instance().name;
  ChooseTool("fill");
  h.TapAt(Page(320, 240));
  // This confirms that the tap really hit a part of the second picture; without a recorded fill,
  // the checks after the return would prove nothing.
  ASSERT_EQ(history().GetPoolSize(), 1);
  leaveAndReturn();
  EXPECT_EQ(instance().name, second);
  EXPECT_EQ(history().GetPoolSize(), 1);
  h.Tap(Named("UndoButton"));
  EXPECT_FALSE(Enabled("UndoButton"));
}

TEST_F(DrawingScreenTest, NextAndPreviousComeRoundAndTheArrowKeysPage) {
  const int count = static_cast<int>(shapes().shapes.size());
  ASSERT_GE(count, 25);
  auto& number = *Named("ShapeOrder").GetComponent<engine::Text>();
  EXPECT_EQ(number.text, "2/" + std::to_string(count)) << "the house, after the blank page";
  h.Tap(Named("PreviousButton"));
  EXPECT_EQ(number.text, "1/" + std::to_string(count));
  EXPECT_EQ(instance().name, "FreeArea");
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
  EXPECT_EQ(manager().CurrentLine(), nullptr);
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
  EXPECT_EQ(manager().CurrentLine(), nullptr);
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
}

TEST_F(DrawingScreenTest, TheThicknessButtonsSizeTheStamps) {
  ChooseTool("stamp");
  float last = 0;
  for (int i = 0; i < 4; ++i) {
    h.Tap(Named("Thickness_" + std::to_string(i)));
    h.TapAt(Page(320, 240));
    const float scale = Drawn().back()->transform().localScale.x;
    EXPECT_GT(scale, last) << "thickness " << i;
    last = scale;
  }
  EXPECT_FLOAT_EQ(Drawn()[1]->transform().localScale.x, 1) << "the middle thin one: as drawn";
}

TEST_F(DrawingScreenTest, TheEraserPaintsThePagesWhiteOverAFillAndUndoesLikeAStroke) {
  h.Tap(Named("fill"));
  h.TapAt(Page(300, 290));  // the wall
  ASSERT_NE(Part("wall").targetColor, engine::Color::White());
  ChooseTool("eraser");
  h.Tap(Named("Thickness_3"));
  StrokeOnWall();
  ASSERT_EQ(Drawn().size(), 1u);
  engine::LineRenderer& line = LineOf(*Drawn().back());
  EXPECT_EQ(line.colorGradient.colorKeys.front().color, engine::Color::White());
  EXPECT_FLOAT_EQ(line.startWidth, 0.35f * 3);
  // Over the fill, so the wall shows white where it went.
  EXPECT_GT(line.sortingOrder,
            Part("wall").gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder);
  h.Tap(Named("UndoButton"));
  EXPECT_EQ(Shown(), 0);
  h.Tap(Named("RedoButton"));
  EXPECT_EQ(Shown(), 1);
}

TEST_F(DrawingScreenTest, APencilsDripsRunDownAndSettle) {
  h.Drag(Page(100, 100), Page(500, 120), 60);  // a second of drawing
  // Drips are children of their stroke, so hiding or removing the stroke takes them along. One
  // second at 0.15 s apart gives about 6.7 drips, which the limit of 8 leaves room for.
  const auto drips = Drawn()[0]->GetComponentsInChildren<draw::PaintLine>();
  ASSERT_GE(drips.size(), 4u);
  EXPECT_LE(drips.size(), 8u) << "at most one every 0.15 s";
  for (const draw::PaintLine* drip : drips) {
    // World y grows upwards, so a drip that runs down has its target below its first point and the
    // difference is positive.
    const float run = drip->firstPoint.y - drip->targetPoint.y;
    EXPECT_GE(run, 0.2f);
    EXPECT_LE(run, 1.3f);
  }
  h.StepSeconds(120, 0.1f);
  for (const draw::PaintLine* drip : drips) {
    EXPECT_FALSE(drip->isLerping);
    // The end is compared within SETTLED because a drip stops once it is close enough to its
    // target, not exactly on it.
    EXPECT_NEAR(drip->secondPoint.y, drip->targetPoint.y, draw::PaintLine::SETTLED);
  }
}

TEST_F(DrawingScreenTest, TheTrashEmptiesThePictureAfterAYes) {
  StrokeOnWall();
  ChooseTool("fill");
  h.TapAt(Page(ROOF_X, ROOF_Y));
  h.Tap(Named("TrashButton"));
  // Answering no must leave the stroke and the fill in the history, hence 2.
  h.Tap(Named("NoButton"));
  EXPECT_EQ(history().GetPoolSize(), 2);
  h.Tap(Named("TrashButton"));
  h.Tap(Named("YesButton"));
  h.StepFrames(1);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(history().GetPoolSize(), 0);
  // The shown colour itself is checked, with no wait for a fade: emptying the picture turns the
  // parts white straight away. Unlike undo, it also resets the record, and the counter at 0 gives
  // the next stroke order 1 again.
  EXPECT_EQ(Part("roof").spriteRenderer->color, engine::Color::White());
  EXPECT_EQ(record().shapePartsColors.at("roof"), engine::Color::White());
  EXPECT_EQ(record().currentSortingOrder(), 0);
  EXPECT_FALSE(Enabled("UndoButton"));
  EXPECT_FALSE(Named("TrashConfirmDialog").GetComponent<draw::ConfirmDialog>()->visible);
}

TEST_F(DrawingScreenTest, TheCursorShowsTheChosenToolOverThePictureAndTheArrowElsewhere) {
  engine::GameObject& cursor = *manager().cursor;
  const auto sprite = [&] { return cursor.GetComponent<engine::SpriteRenderer>()->sprite; };
  const auto shadow = [&] {
    // The shadow is the cursor's first child, so the order of the children matters here. It has to
    // change sprite together with the cursor.
    return cursor.children()[0]->GetComponent<engine::SpriteRenderer>()->sprite;
  };
  h.PointerMove(Page(320, 240));
  EXPECT_EQ(sprite(), manager().currentToolContent->ButtonSprite());
  EXPECT_NE(sprite(), nullptr);
  EXPECT_EQ(shadow(), sprite());
  EXPECT_EQ(cursor.transform().localEulerAngles.z, manager().currentTool->cursorRotation);
  const engine::Vec3 over = cursor.transform().localPosition;
  h.PointerMove({4, 4});
  EXPECT_EQ(sprite(), manager().arrowSprite);
  EXPECT_EQ(shadow(), manager().arrowSprite);
  EXPECT_EQ(cursor.transform().localEulerAngles.z, draw::GameManager::ARROW_ROTATION);
  EXPECT_NE(cursor.transform().localPosition, over) << "the cursor follows the pointer";

  // A colour chosen shows on the cursor; the hand shows itself.
  h.Tap(Named("pencil_4"));
  // Tapping the colour left the pointer on its button, where the arrow is shown, so it must return
  // to the picture before the sprite is read.
  h.PointerMove(Page(320, 240));
  EXPECT_EQ(sprite(), Named("pencil_4").GetComponent<draw::ToolContent>()->ButtonSprite());
  ChooseTool("hand");
  h.PointerMove(Page(320, 240));
  EXPECT_EQ(sprite(), Named("hand").GetComponent<draw::Tool>()->ButtonSprite());
}

TEST_F(DrawingScreenTest, TheHandToolTakesTheDragAndNeverPaints) {
  ChooseTool("hand");
  // The flag tells the rest of the world that drags now pan the picture. It has to be cleared when
  // another tool is chosen, as checked at the end, or painting would stay blocked.
  EXPECT_TRUE(draw::DrawingFlags::Of(h.world()).handPanning);
  StrokeOnWall();
  h.TapAt(Page(ROOF_X, ROOF_Y));
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(history().GetPoolSize(), 0);
  EXPECT_EQ(Part("roof").targetColor, engine::Color::White());
  ChooseTool("brush");
  EXPECT_FALSE(draw::DrawingFlags::Of(h.world()).handPanning);
}

TEST_F(DrawingScreenTest, TheThicknessButtonsSetEachLineToolsWidth) {
  struct Case {
    const char* tool;
    const char* thickness;
    float width;
  };
  for (const Case& c : {Case{"pencil", "Thickness_3", 0.35f}, Case{"brush", "Thickness_0", 0.125f},
                        Case{"pattern", "Thickness_2", 0.6f}}) {
    ChooseTool(c.tool);
    h.Tap(Named(c.thickness));
    StrokeOnWall();
    engine::LineRenderer& line = LineOf(*Drawn().back());
    EXPECT_FLOAT_EQ(line.startWidth, c.width) << c.tool;
    EXPECT_FLOAT_EQ(line.endWidth, c.width) << c.tool;
  }
  // The buttons wear the chosen colour, all of them whole; the chosen one stands out larger.
  const engine::Color colour = manager().currentToolContent->MainColor();
  for (int i = 0; i < 4; ++i) {
    const engine::GameObject& button = Named("Thickness_" + std::to_string(i));
    const auto& image = *button.GetComponent<engine::Image>();
    EXPECT_EQ(image.color.r, colour.r);
    EXPECT_EQ(image.color.a, 1.0f) << i;
    EXPECT_EQ(button.transform().localScale.x > 1, i == 2) << i;
  }
}

TEST_F(DrawingScreenTest, ThePatternsShowInTheirColoursOnTheirButtonsAndOnTheTool) {
  ChooseTool("pattern");
  const auto& tool = *Named("pattern").GetComponent<engine::Image>();
  for (int k = 0; k < 4; ++k) {
    const std::string name = "pattern_" + std::to_string(k);
    const auto& content = *Named(name).GetComponent<draw::ToolContent>();
    const auto& image = *Named(name).GetComponent<engine::Image>();
    EXPECT_EQ(image.color, content.MainColor()) << name;
    EXPECT_NE(image.color, engine::Color::White()) << name << " would not show on the panel";
    h.Tap(Named(name));
    // The tool button shows the chosen pattern as its button does: never a white shape.
    EXPECT_EQ(tool.sprite, image.sprite);
    EXPECT_EQ(tool.color, image.color);
  }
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
  EXPECT_EQ(manager().CurrentLine(), nullptr);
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

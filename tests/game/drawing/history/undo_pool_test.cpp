#include "game/drawing/history/undo_pool.h"

#include <gtest/gtest.h>

#include "game/drawing/history/layering.h"

namespace {

using engine::Color;
using namespace game::drawing;

using Pool = UndoPool<int>;  // nodes named by number
const Color RED = Color::Rgb(0xFF0000), BLUE = Color::Rgb(0x0000FF);

Pool::Element Stroke(int node, int order) {
  return {ActionType::Object, node, Color::White(), order};
}
Pool::Element Fill(int node, Color color, int order) {
  return {ActionType::Color, node, color, order};
}

TEST(UndoPool, ANewActionAfterUndosDropsTheUndoneStrokesForGood) {
  Pool pool;
  for (int node = 1; node <= 3; ++node) EXPECT_TRUE(pool.Add(Stroke(node, node)).empty());
  pool.Undo();
  pool.Undo();
  EXPECT_EQ(pool.Add(Stroke(4, 2)), (std::vector<int>{3, 2})) << "newest first";
  EXPECT_EQ(pool.size(), 2);
  EXPECT_EQ(pool.pointer(), 1);
  EXPECT_TRUE(pool.Buttons().undo);
  EXPECT_FALSE(pool.Buttons().redo);
}

TEST(UndoPool, UndoingAFillGoesBackToTheEarlierFillOfThatPartThenToWhite) {
  Pool pool;
  pool.Add(Fill(7, RED, 3));
  pool.Add(Stroke(1, 4));
  pool.Add(Fill(7, BLUE, 5));
  auto blue = pool.Undo();
  ASSERT_TRUE(blue);
  EXPECT_EQ(blue->color, RED);
  EXPECT_EQ(blue->sortingOrder, 3);
  EXPECT_FALSE(blue->designOrder);
  auto stroke = pool.Undo();
  EXPECT_FALSE(stroke->show);
  auto red = pool.Undo();
  EXPECT_EQ(red->color, Color::White());
  EXPECT_TRUE(red->designOrder);
  EXPECT_FALSE(pool.Undo()) << "nothing before the first action";
}

TEST(UndoPool, RedoShowsTheNodeAgainWithItsOrder) {
  Pool pool;
  pool.Add(Stroke(1, 6));
  pool.Undo();
  auto redo = pool.Redo();
  ASSERT_TRUE(redo);
  EXPECT_TRUE(redo->show);
  EXPECT_EQ(redo->sortingOrder, 6);
  EXPECT_FALSE(pool.Redo()) << "nothing after the last action";
}

TEST(UndoPool, TheButtonsFollowThePointer) {
  Pool pool;
  EXPECT_FALSE(pool.Buttons().undo);
  EXPECT_FALSE(pool.Buttons().redo);
  pool.Add(Stroke(1, 1));
  pool.Add(Stroke(2, 2));
  pool.Undo();
  EXPECT_TRUE(pool.Buttons().undo);
  EXPECT_TRUE(pool.Buttons().redo);
  pool.Undo();
  EXPECT_FALSE(pool.Buttons().undo);
  EXPECT_TRUE(pool.Buttons().redo);
  pool.Clear();
  EXPECT_EQ(pool.pointer(), -1);
  EXPECT_FALSE(pool.Buttons().redo);
}

TEST(UndoPool, WithdrawingTheNewestKeepsThePointerInRange) {
  Pool pool;
  pool.Add(Stroke(1, 1));
  pool.RemoveLast();
  EXPECT_EQ(pool.pointer(), -1);
  EXPECT_EQ(pool.Last(), nullptr);
  pool.RemoveLast();  // nothing left: nothing happens
  EXPECT_EQ(pool.pointer(), -1);
}

TEST(Layering, AFillCoversTheStrokesBeforeItAndTheNextStrokeGoesAboveTheFill) {
  Layering layers;
  EXPECT_EQ(layers.NextDrawnOrder(), 1);
  EXPECT_EQ(layers.NextDrawnOrder(), 2);
  EXPECT_EQ(layers.NextFillOrder(), 3) << "above both strokes";
  EXPECT_EQ(layers.NextFillOrder(), 3) << "fills do not advance the strokes' order";
  EXPECT_EQ(layers.NextDrawnOrder(), 4) << "above the filled part";
  layers.WithdrawDrawn();
  EXPECT_EQ(layers.currentSortingOrder, 3);
  layers.Clear();
  EXPECT_EQ(layers.NextDrawnOrder(), 1);
}

TEST(Layering, OnlyARepeatOfTheLastFillIsLeftOut) {
  struct Case {
    bool lastWasThisPart, sameColour, recorded;
  };
  for (const Case& c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true},
                        Case{false, false, true}}) {
    EXPECT_EQ(FillIsRecorded(c.lastWasThisPart, c.sameColour), c.recorded)
        << c.lastWasThisPart << c.sameColour;
  }
}

}  // namespace

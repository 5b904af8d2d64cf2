#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/io/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/activities/kit/drag_piece.h"
#include "game/activities/vertical_puzzle/puzzle_panel_manager.h"
#include "game/activities/vertical_puzzle/strip_row_rules.h"
#include "game/activities/vertical_puzzle/vertical_piece_handler.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_manager.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_panel.h"
#include "game/core/play/hint_manager.h"
#include "tests/game/activities/kit/drag_play_fixture.h"
#include "tests/support/level_solvers.h"

namespace {

using game::PuzzlePanelManager;
using game::VerticalPuzzleManager;
using Strip = game::VerticalPieceHandler;

constexpr int STRIPS = game::VERTICAL_PUZZLE_STRIPS;

class VerticalPuzzlePlayTest : public drag_play_test::DragPlayScene<VerticalPuzzleManager> {
 protected:
  void Open(int level, std::uint64_t seed = 7) {
    DragPlayScene::Open(game::ActivityID::VERTICAL_PUZZLE, &game::BuildVerticalPuzzlePanel, level,
                        seed);
    ASSERT_NE(manager, nullptr);
    row = manager->puzzlePanelManager.Get();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(static_cast<int>(row->pieces().size()), STRIPS);
    // Slot places are noted while the strips are at rest, so that later moves can aim at a slot
    // whichever strip has wandered into it.
    for (int slot = 0; slot < STRIPS; ++slot) slotOnScreen[slot] = At(StripIn(slot).gameObject());
  }
  // Child order is fixed to the strip, not to its place: after a drag Child(0) may be in slot 4.
  // StripIn looks up by present slot, StripOf by picture part.
  Strip& Child(int i) const { return *row->pieces()[static_cast<size_t>(i)]; }
  Strip& StripIn(int slot) const {
    for (const auto& strip : row->pieces())
      if (strip->num == slot) return *strip;
    // ADD_FAILURE marks the test as failed but does not stop it, so a valid strip must still be
    // returned.
    ADD_FAILURE() << "no strip in slot " << slot;
    return Child(0);
  }
  Strip& StripOf(int index) const {
    for (const auto& strip : row->pieces())
      if (strip->index == index) return *strip;
    ADD_FAILURE() << "no strip shows " << index;
    return Child(0);
  }
  std::vector<int> Slots() const {
    std::vector<int> slots;
    for (const auto& strip : row->pieces()) slots.push_back(strip->num);
    return slots;
  }
  /// Every strip at rest in the slot its number says.
  void ExpectAtRest() const {
    for (const auto& strip : row->pieces()) {
      EXPECT_FALSE(engine::Tween::IsTweening(strip->gameObject())) << strip->gameObject().name;
      const engine::Vec3 d = strip->transform().position() - row->SlotPosition(strip->num);
      EXPECT_LT(std::abs(d.x) + std::abs(d.y), 1e-4f) << strip->gameObject().name;
    }
  }
  // At the start child i stands in slot i; it is the picture parts that are shuffled. The second
  // check is therefore the one that proves the derangement.
  void ExpectDeranged() const {
    for (int i = 0; i < STRIPS; ++i) {
      EXPECT_EQ(Child(i).num, i);
      EXPECT_NE(Child(i).index, i) << "strip " << i << " starts in its own slot";
    }
  }
  // Two frames more than the slide itself, so that a slide begun late in the last move has ended
  // too.
  void WaitForSlides() { h.StepSeconds(PuzzlePanelManager::SLIDE_SECONDS + 2 * kFrame); }

  PuzzlePanelManager* row = nullptr;
  engine::Vec2 slotOnScreen[STRIPS];
};

TEST_F(VerticalPuzzlePlayTest, EveryLevelAndEveryReplayStartsWithNoStripInItsOwnSlot) {
  const struct {
    int level;
    const char* picture;
  } cases[] = {{0, "angel"}, {14, "unicorn"}, {15, "image_vertical_0"}, {24, "image_vertical_9"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    Open(c.level, 11 + static_cast<std::uint64_t>(c.level));
    for (int replay = 0; replay < 3; ++replay) {
      ExpectDeranged();
      ExpectAtRest();
      for (int i = 0; i < STRIPS; ++i) {
        // The picture is named by index, not by child or slot: a strip with index 3 at level 0
        // must show angel_3.
        const engine::SpritePtr strip = engine::Resources::LoadSprite(
            std::string("VerticalPuzzle/") + c.picture + "_" + std::to_string(Child(i).index));
        ASSERT_NE(strip, nullptr) << "every strip picture exists";
        EXPECT_EQ(Child(i).gameObject().GetComponent<engine::Image>()->sprite, strip);
      }
      // Pausing, replaying and resuming here makes the next pass check the row as a replay leaves
      // it.
      Pause();
      TapReplay();
      TapPlay();
    }
  }
}

TEST_F(VerticalPuzzlePlayTest, StripDraggedFromTheFirstSlotToTheLastSlidesEveryOtherOneLeft) {
  Open(3);
  Strip& held = Child(0);
  Hold(held.gameObject());
  MoveTo(slotOnScreen[STRIPS - 1], 30);
  WaitForSlides();
  EXPECT_EQ(held.num, STRIPS - 1) << "while held: the slot it would drop into";
  // Each of the others has moved one slot left, for example child 4 from slot 4 to 3.
  for (int i = 1; i < STRIPS; ++i) EXPECT_EQ(Child(i).num, i - 1);
  Release();
  EXPECT_EQ(game::DragPiece::Held(h.world()), nullptr);
  ExpectAtRest();
  EXPECT_EQ(held.transform().localScale, (engine::Vec3{1, 1, 1}));
}

TEST_F(VerticalPuzzlePlayTest, StripDraggedAwayAndBackLeavesTheOrderUnchanged) {
  Open(7);
  Hold(Child(2).gameObject());
  // With the held strip at slot 4, strips 3 and 4 stand in slots 2 and 3. On the way to slot 0
  // they go back, and strips 0 and 1 move to 1 and 2. The last move undoes that as well.
  MoveTo(slotOnScreen[4], 20);
  WaitForSlides();
  MoveTo(slotOnScreen[0], 30);
  WaitForSlides();
  MoveTo(slotOnScreen[2], 20);
  WaitForSlides();
  Release();
  EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 2, 3, 4}));
  ExpectAtRest();
}

TEST_F(VerticalPuzzlePlayTest, StripReleasedBetweenSlotsLandsAtOnceInTheSlotItReached) {
  Open(9);
  Strip& held = Child(0);
  Hold(held.gameObject());
  MoveTo((slotOnScreen[1] + slotOnScreen[2]) * 0.5f, 12);
  WaitForSlides();
  // No wait for slides follows, on purpose: a held strip that glided into its slot instead of
  // landing there would fail the checks below.
  Release();
  EXPECT_EQ(held.num, 1) << "past the first neighbour, short of the second";
  const engine::Vec3 d = held.transform().position() - row->SlotPosition(1);
  EXPECT_LT(std::abs(d.x) + std::abs(d.y), 1e-4f) << "in its slot on the frame of the release";
  EXPECT_FALSE(engine::Tween::IsTweening(held.gameObject()));
  ExpectAtRest();
}

TEST_F(VerticalPuzzlePlayTest, WinIsFoundAtTheReleaseOnlyAndOpensTwoSecondsLater) {
  Open(20);
  bool won = false;
  // Solves the row from the left. Slots before this one are already right, so the strip wanted
  // here comes from further right, and dragging it left shifts only the strips between. The right
  // order is complete after the last such drag.
  for (int slot = 0; slot < STRIPS && !won; ++slot) {
    Strip& mine = StripOf(slot);
    if (mine.num == slot) continue;
    Hold(mine.gameObject());
    MoveTo(slotOnScreen[slot], 20);
    WaitForSlides();
    bool allInPlace = true;
    // The slot numbers change during the drag, so the finished order can be seen here before the
    // finger lets go.
    for (const auto& strip : row->pieces()) allInPlace &= strip->num == strip->index;
    if (allInPlace) {
      h.StepSeconds(3);
      EXPECT_FALSE(row->done()) << "no win while the last strip is held";
      EXPECT_FALSE(WinOpen());
      EXPECT_TRUE(OneShotTimes("win_effect").empty());
      const double released = h.time();
      Release();
      EXPECT_TRUE(row->done());
      EXPECT_EQ(OneShotTimes("win_effect").size(), 1u);
      const double opened = TimeWhen([&] { return WinOpen(); }, 5);
      // The time was read before the release, and one frame of slack allows for the step in which
      // the dialog is noticed.
      EXPECT_GE(opened, released + PuzzlePanelManager::WIN_DIALOG_DELAY - kFrame);
      won = true;
    } else {
      Release();
      EXPECT_FALSE(row->done());
    }
  }
  EXPECT_TRUE(won);
}

TEST_F(VerticalPuzzlePlayTest, HintRepeatsAfterFourIdleSecondsAndStopsForADrag) {
  Open(0);
  game::HintManager& hint = *shell.hintManager;
  const double opened = h.time();
  const double shown = TimeWhen([&] { return hint.IsPlaying(); }, 8);
  EXPECT_NEAR(shown - opened, PuzzlePanelManager::HINT_IDLE_SECONDS, 0.1);
  const engine::Vec3 d = hint.handImage->transform().position() - Child(0).transform().position();
  EXPECT_LT(std::abs(d.x) + std::abs(d.y), 0.1f) << "the first strip, in child order";
  h.StepSeconds(10);
  EXPECT_TRUE(hint.IsPlaying()) << "it goes on while the child is idle";

  Hold(Child(3).gameObject());
  EXPECT_FALSE(hint.IsPlaying());
  // Longer than the idle time, so a timer that kept running under the held strip would have
  // brought the hand back.
  h.StepSeconds(6);
  EXPECT_FALSE(hint.IsPlaying()) << "never while a strip is held";
  Release();
  // The idle time is counted afresh from the release, not from when the hint was stopped.
  const double released = h.time();
  const double again = TimeWhen([&] { return hint.IsPlaying(); }, 8);
  EXPECT_NEAR(again - released, PuzzlePanelManager::HINT_IDLE_SECONDS, 0.1);
}

TEST_F(VerticalPuzzlePlayTest, PauseOrReplayInTheMiddleOfADragLeavesNoStripAstray) {
  Open(5);
  Hold(Child(0).gameObject());
  MoveTo((slotOnScreen[2] + slotOnScreen[3]) * 0.5f, 6);  // fast: strips still sliding
  Pause();
  EXPECT_EQ(game::DragPiece::Held(h.world()), nullptr);
  // The pause has already dropped the strip, so this release comes with nothing held and must
  // change nothing.
  Release();
  TapPlay();
  WaitForSlides();
  std::vector<int> slots = Slots();
  // Which strip ended in which slot depends on how far the slides had come, so only the set of
  // slots is checked: none lost, none doubled.
  std::sort(slots.begin(), slots.end());
  EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4}));
  ExpectAtRest();

  Hold(Child(1).gameObject());
  MoveTo(slotOnScreen[4], 4);
  Pause();
  Release();
  // Unlike above, there is no wait for slides before the checks: a replay has to put strips caught
  // in mid-slide back in place itself.
  TapReplay();
  TapPlay();
  ExpectDeranged();
  ExpectAtRest();
}

}  // namespace

namespace {

TEST_F(VerticalPuzzlePlayTest, FingerLostMidDragDropsTheStripIntoASlot) {
  Open(12);
  Strip& held = Child(4);
  Hold(held.gameObject());
  MoveTo((slotOnScreen[0] + slotOnScreen[1]) * 0.5f, 5);
  h.input().ReleaseAll();  // the window lost the focus: no release comes
  h.StepFrames(2);
  EXPECT_EQ(game::DragPiece::Held(h.world()), nullptr);
  // The drag is recorded in two places, the world's held piece and the row's dragged object; both
  // must be cleared, or one would still point at a strip nobody holds.
  EXPECT_EQ(row->draggedObject(), nullptr);
  WaitForSlides();
  std::vector<int> slots = Slots();
  std::sort(slots.begin(), slots.end());
  EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4}));
  ExpectAtRest();
}

TEST_F(VerticalPuzzlePlayTest, TheLastLevelIsWonAndRecordedWithoutANextLevel) {
  Open(24);
  const testing_support::LevelSolver solve =
      testing_support::FindLevelSolver(game::ActivityID::VERTICAL_PUZZLE);
  ASSERT_NE(solve, nullptr);
  solve(h);
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 5));
  h.StepSeconds(2);
  EXPECT_FALSE(shell.nextButton->gameObject().activeSelf());
  h.Tap(shell.winMenuButton->gameObject());
  EXPECT_EQ(data().GetActivityData(game::ActivityID::VERTICAL_PUZZLE).currentLevel, 25);
  ASSERT_EQ(data().GetActivityData(game::ActivityID::VERTICAL_PUZZLE).levelsData.levelsData.size(),
            1u);
}

}  // namespace

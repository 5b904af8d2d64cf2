#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/io/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/activities/kit/drag_piece.h"
#include "game/activities/square_puzzle/cell_handler.h"
#include "game/activities/square_puzzle/choice_image_handler.h"
#include "game/activities/square_puzzle/square_puzzle_manager.h"
#include "game/activities/square_puzzle/square_puzzle_panel.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/stars_manager.h"
#include "tests/game/activities/kit/drag_play_fixture.h"
#include "tests/support/level_solvers.h"

namespace {

using engine::Image;
using engine::Resources;
using game::CellHandler;
using game::ChoiceImageHandler;
using game::SquarePuzzleManager;

float Distance(engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

void ExpectAt(const engine::Component& piece, engine::Vec3 at) {
  const engine::Vec3 p = piece.transform().position();
  EXPECT_LT(Distance(p.xy(), at.xy()), 1e-4f) << piece.gameObject().name;
}

class SquarePuzzlePlayTest : public drag_play_test::DragPlayScene<SquarePuzzleManager> {
 protected:
  // Opens the scene with a fixed seed, so the deal is the same on each run. The ASSERTs leave only
  // this helper; the test that called it goes on.
  void Open(int level, std::uint64_t seed = 7) {
    DragPlayScene::Open(game::ActivityID::SQUARE_PUZZLE, &game::BuildSquarePuzzlePanel, level,
                        seed);
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->Slots().empty());
  }
  static Image& ImageOf(const engine::Component& c) {
    return *c.gameObject().GetComponent<Image>();
  }
  Image& BoardImage() const { return *manager->currPuzzlePanel()->GetComponent<Image>(); }
  // Level 3 and piece 4 give SquarePuzzle/puzzle_3_4; k is also the index of the cell where the
  // piece belongs.
  static engine::SpritePtr Piece(int level, int k) {
    return Resources::LoadSprite("SquarePuzzle/puzzle_" + std::to_string(level) + "_" +
                                 std::to_string(k));
  }
  // Compares sprite pointers, so it needs LoadSprite to hand back the same sprite for a repeated
  // name.
  static bool IsBlank(const CellHandler& cell) {
    return ImageOf(cell).sprite == Resources::LoadSprite("SquarePuzzle/empty_cell");
  }
  // Finds a piece wherever the deal put it. A reference must be returned even on failure, so the
  // first slot is returned once the failure is recorded; Open has checked that there is one.
  ChoiceImageHandler& SlotOfPiece(int k) const {
    for (ChoiceImageHandler* slot : manager->Slots())
      if (slot->index == k) return *slot;
    ADD_FAILURE() << "no slot shows piece " << k;
    return *manager->Slots().front();
  }
  CellHandler& Cell(int i) const { return *manager->Cells()[static_cast<size_t>(i)]; }
  /// The tray order and the blank cells: what a replay draws again.
  std::pair<std::vector<int>, std::vector<bool>> Deal() const {
    std::vector<int> order;
    std::vector<bool> blank;
    for (const ChoiceImageHandler* slot : manager->Slots()) order.push_back(slot->index);
    for (const CellHandler* cell : manager->Cells()) blank.push_back(IsBlank(*cell));
    return {order, blank};
  }
  int GainSounds() const { return static_cast<int>(OneShotTimes("gain").size()); }
  /// Drags each piece onto its own cell but the last `leave`.
  void PlaceAllBut(int leave) {
    // Works on a copy of the slot list and cuts its tail, so the pieces left over are those in the
    // last slots: 16 slots and leave 1 place 15. A leave above the slot count would wrap the
    // unsigned subtraction.
    std::vector<ChoiceImageHandler*> slots = manager->Slots();
    slots.resize(slots.size() - static_cast<size_t>(leave));
    for (ChoiceImageHandler* slot : slots) {
      Hold(slot->gameObject());
      MoveTo(At(Cell(slot->index).gameObject()));
      Release();
      ASSERT_FALSE(slot->gameObject().activeSelf()) << "piece " << slot->index;
    }
  }
};

TEST_F(SquarePuzzlePlayTest, BoardTrayAndGuidesFollowTheLevel) {
  // Levels 11 and 12 are the two sides of the change from 9 pieces to 16.
  for (const int level : {0, 11, 12}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Open(level);
    const size_t pieces = level < 12 ? 9 : 16;
    EXPECT_EQ(manager->currPuzzlePanel(),
              (level < 12 ? manager->puzzlePanel9 : manager->puzzlePanel16).Get());
    EXPECT_FALSE((level < 12 ? manager->puzzlePanel16 : manager->puzzlePanel9)->activeSelf());
    EXPECT_FALSE((level < 12 ? manager->choicePanel16 : manager->choicePanel9)->activeSelf());
    ASSERT_EQ(manager->Slots().size(), pieces);
    ASSERT_EQ(manager->Cells().size(), pieces);
    EXPECT_EQ(BoardImage().sprite, nullptr);

    std::set<int> dealt;
    for (const ChoiceImageHandler* slot : manager->Slots()) {
      dealt.insert(slot->index);
      ASSERT_NE(Piece(level, slot->index), nullptr) << "every piece picture exists";
      EXPECT_EQ(ImageOf(*slot).sprite, Piece(level, slot->index));
      EXPECT_FALSE(slot->Placed);
    }
    EXPECT_EQ(dealt.size(), pieces);
    int blanks = 0;
    for (int i = 0; i < static_cast<int>(pieces); ++i) {
      const CellHandler& cell = Cell(i);
      EXPECT_EQ(cell.index, i);
      EXPECT_FLOAT_EQ(ImageOf(cell).color.a, SquarePuzzleManager::GUIDE_ALPHA);
      if (IsBlank(cell))
        ++blanks;
      else
        EXPECT_EQ(ImageOf(cell).sprite, Piece(level, i)) << "the guide of cell " << i;
    }
    if (level < 12) EXPECT_LE(blanks, 3);
  }
}

TEST_F(SquarePuzzlePlayTest, ReplayDealsANewTrayAndNewBlanks) {
  Open(5);
  const auto first = Deal();
  // A new random deal can happen to match the old one, so up to four replays are tried. Tray and
  // blanks must both differ in the same replay.
  bool changed = false;
  for (int replay = 0; replay < 4 && !changed; ++replay) {
    Pause();
    TapReplay();
    TapPlay();
    changed = Deal().first != first.first && Deal().second != first.second;
  }
  EXPECT_TRUE(changed);
}

TEST_F(SquarePuzzlePlayTest, PieceCrossingAWrongCellIsTakenByItsOwnInTheSameDrag) {
  Open(3);
  ChoiceImageHandler& slot = SlotOfPiece(4);
  CellHandler& wrong = Cell(0);
  const engine::SpritePtr wrongGuide = ImageOf(wrong).sprite;
  Hold(slot.gameObject());
  MoveTo(At(wrong.gameObject()));
  h.StepFrames(2);
  EXPECT_TRUE(slot.gameObject().activeSelf()) << "a wrong cell does not take it";
  // Placed turns true on a wrong cell as well, so it cannot tell whether a piece is on the board;
  // the slot being inactive does.
  EXPECT_TRUE(slot.Placed) << "but it counts as tried";
  EXPECT_EQ(ImageOf(wrong).sprite, wrongGuide);
  EXPECT_EQ(GainSounds(), 0);

  MoveTo(At(Cell(4).gameObject()));
  EXPECT_FALSE(slot.gameObject().activeSelf()) << "taken before the release";
  EXPECT_EQ(ImageOf(Cell(4)).sprite, Piece(3, 4));
  EXPECT_FLOAT_EQ(ImageOf(Cell(4)).color.a, 1);
  EXPECT_EQ(GainSounds(), 1);
  EXPECT_EQ(game::DragPiece::Held(h.world()), nullptr) << "the finger holds nothing now";
  // The finger comes up after the piece is gone; this must not place it or play the sound a second
  // time.
  Release();
  h.StepFrames(2);
  EXPECT_EQ(GainSounds(), 1);
}

TEST_F(SquarePuzzlePlayTest, PieceDroppedOnAWrongCellGoesBackToItsSlot) {
  Open(1);
  ChoiceImageHandler& slot = SlotOfPiece(2);
  const engine::Vec3 home = slot.transform().position();
  Hold(slot.gameObject());
  MoveTo(At(Cell(6).gameObject()));
  Release();
  // The position is back at the release itself, while the scale needs SHRINK_SECONDS, so only the
  // scale is checked after a wait.
  ExpectAt(slot, home);
  EXPECT_TRUE(slot.gameObject().activeSelf());
  h.StepSeconds(ChoiceImageHandler::SHRINK_SECONDS + kFrame);
  EXPECT_EQ(slot.transform().localScale, (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(GainSounds(), 0);
  for (const CellHandler* cell : manager->Cells()) EXPECT_LT(ImageOf(*cell).color.a, 1);
}

TEST_F(SquarePuzzlePlayTest, EmptyTrayShowsTheWholePicturePulsesThenOpensTheWin) {
  Open(12);
  PlaceAllBut(1);
  EXPECT_FALSE(WinOpen());
  ChoiceImageHandler& last = *manager->Slots().back();
  Hold(last.gameObject());
  MoveTo(At(Cell(last.index).gameObject()));
  // The piece is taken during the move, so the time is read before the release.
  const double placed = h.time();
  Release();
  h.StepFrames(1);
  EXPECT_EQ(BoardImage().sprite, Resources::LoadSprite("SquarePuzzle/puzzle_12"));
  EXPECT_FLOAT_EQ(BoardImage().color.a, 1);
  for (const CellHandler* cell : manager->Cells()) EXPECT_FALSE(ImageOf(*cell).enabled());
  ASSERT_EQ(OneShotTimes("win_effect").size(), 1u);

  // Stops just short of the top of the pulse, where the board is near its largest, before the way
  // back starts.
  h.StepSeconds(SquarePuzzleManager::PULSE_SECONDS - 0.05);
  EXPECT_GT(manager->currPuzzlePanel()->transform().localScale.x, 1.04f) << "the board grows...";
  const double opened = TimeWhen([&] { return WinOpen(); }, 5);
  EXPECT_EQ(manager->currPuzzlePanel()->transform().localScale, (engine::Vec3{1, 1, 1}))
      << "...and comes back";
  // The win waits for the way out and the way back, PULSE_SECONDS each, and then for the dialog
  // delay. Two frames are allowed for stepping.
  EXPECT_GE(opened, placed + 2 * SquarePuzzleManager::PULSE_SECONDS +
                        SquarePuzzleManager::WIN_DIALOG_DELAY - 2 * kFrame);
  EXPECT_EQ(OneShotTimes("win_effect").size(), 1u) << "the end is seen once";
}

TEST_F(SquarePuzzlePlayTest, HintComesAfterEightStillSecondsOnceAndGoesWithTheNextMove) {
  Open(0);
  game::HintManager& hint = *shell.hintManager;
  const auto handAt = [&] { return hint.handImage->transform().position().xy(); };
  const double opened = h.time();
  const double shown = TimeWhen([&] { return hint.IsPlaying(); }, 10);
  EXPECT_NEAR(shown - opened, SquarePuzzleManager::HINT_IDLE_SECONDS, 0.1);
  const ChoiceImageHandler& first = *manager->Slots().front();
  const engine::Vec2 start = first.transform().position().xy();
  EXPECT_LT(Distance(handAt(), start), 0.15f) << "from the first piece of the tray";
  h.StepSeconds(1.5);
  EXPECT_GT((handAt() - start).x, 1.0f) << "one move on its way to the board, not restarted";

  // The child moves a piece about in the tray: the hint goes and waits for stillness again.
  Hold(manager->Slots()[4]->gameObject());
  EXPECT_FALSE(hint.IsPlaying());
  Release();
  // Half a second short of the idle time the hint must still be away; 0.6 s more passes the mark
  // by 0.1 s. The wait therefore counts from this touch.
  h.StepSeconds(SquarePuzzleManager::HINT_IDLE_SECONDS - 0.5);
  EXPECT_FALSE(hint.IsPlaying());
  h.StepSeconds(0.6);
  EXPECT_TRUE(hint.IsPlaying());
}

TEST_F(SquarePuzzlePlayTest, HintSkipsPiecesAlreadyOnTheBoard) {
  Open(2);
  const std::vector<ChoiceImageHandler*> slots = manager->Slots();
  for (size_t i : {1u, 2u}) {  // the second and third slot first: the count would point at one
    Hold(slots[i]->gameObject());
    MoveTo(At(Cell(slots[i]->index).gameObject()));
    Release();
  }
  // With slots 1, 2 and 0 emptied in that order, slot 3 is the first with a piece. The hand is
  // checked as soon as the hint starts, before it moves away.
  Hold(slots[0]->gameObject());
  MoveTo(At(Cell(slots[0]->index).gameObject()));
  Release();
  ASSERT_FALSE(slots[0]->gameObject().activeSelf());
  ASSERT_TRUE(h.RunUntil([&] { return shell.hintManager->IsPlaying(); }, 10));
  EXPECT_LT(Distance(shell.hintManager->handImage->transform().position().xy(),
                     slots[3]->transform().position().xy()),
            0.15f);
}

TEST_F(SquarePuzzlePlayTest, HintStillComesOnceEveryPieceLeftWasTriedOnAWrongCell) {
  Open(0);
  const std::vector<ChoiceImageHandler*> slots = manager->Slots();
  // Every piece dropped on a cell that is not its own (in one jump, crossing no other cell):
  // all back in the tray, all tried.
  for (ChoiceImageHandler* slot : slots) {
    Hold(slot->gameObject());
    MoveTo(At(Cell((slot->index + 1) % static_cast<int>(slots.size())).gameObject()), 1);
    Release();
    ASSERT_TRUE(slot->gameObject().activeSelf());
    ASSERT_TRUE(slot->Placed);
  }
  ASSERT_TRUE(h.RunUntil([&] { return shell.hintManager->IsPlaying(); }, 10))
      << "the child who tried every piece needs the hint the most";
  const std::optional<game::HintManager::Target> target = shell.hintManager->target();
  ASSERT_TRUE(target);
  EXPECT_LT(Distance(target->from, slots.front()->transform().position().xy()), 0.15f);
  EXPECT_LT(Distance(target->to, Cell(slots.front()->index).transform().position().xy()), 0.15f)
      << "onto its own cell";
}

TEST_F(SquarePuzzlePlayTest, PauseWhileHoldingAPieceHidesTheTrayAndSendsThePieceHome) {
  Open(4);
  ChoiceImageHandler& slot = SlotOfPiece(0);
  const engine::Vec3 home = slot.transform().position();
  Hold(slot.gameObject());
  // Cell 8 is not the cell of piece 0, so the piece is still held when the pause comes.
  MoveTo(At(Cell(8).gameObject()));
  Pause();
  EXPECT_FALSE(manager->currChoicePanel()->activeSelf());
  EXPECT_EQ(game::DragPiece::Held(h.world()), nullptr);
  ExpectAt(slot, home);
  // The fill falls as time runs, so an equal value after 3 s means a stopped clock, and a lower
  // one after play means a running one.
  const float fill = shell.starsManager->fillImage->fillAmount();
  h.StepSeconds(3);
  EXPECT_FLOAT_EQ(shell.starsManager->fillImage->fillAmount(), fill) << "the clock stands still";
  Release();
  TapPlay();
  EXPECT_TRUE(manager->currChoicePanel()->activeSelf());
  EXPECT_TRUE(slot.gameObject().activeSelf());
  ExpectAt(slot, home);
  h.StepSeconds(1);
  EXPECT_LT(shell.starsManager->fillImage->fillAmount(), fill);
}

TEST_F(SquarePuzzlePlayTest, ReplayInTheMiddleOfADragLeavesEveryPieceInTheTray) {
  Open(6);
  ChoiceImageHandler& held = *manager->Slots()[2];
  Hold(held.gameObject());
  // Which piece lies in slot 2 depends on the deal, so cell 4 may or may not be its own; the
  // replay has to bring it back either way.
  MoveTo(At(Cell(4).gameObject()));
  Pause();
  Release();
  TapReplay();
  TapPlay();
  for (const ChoiceImageHandler* slot : manager->Slots()) {
    EXPECT_TRUE(slot->gameObject().activeSelf());
    EXPECT_FALSE(slot->Placed);
    EXPECT_EQ(slot->transform().localScale, (engine::Vec3{1, 1, 1}));
  }
  // Placing all of them again shows that the replay left no piece or cell half used, and that the
  // win can still come.
  PlaceAllBut(0);
  EXPECT_TRUE(h.RunUntil([&] { return WinOpen(); }, 5));
}

// The last level is played through the solver the every-activity run uses: it wins, offers no
// next level, and the menu button records it.
TEST_F(SquarePuzzlePlayTest, TheLastLevelIsWonAndRecordedWithoutANextLevel) {
  Open(12);
  const testing_support::LevelSolver solve =
      testing_support::FindLevelSolver(game::ActivityID::SQUARE_PUZZLE);
  ASSERT_NE(solve, nullptr);
  solve(h);
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 5));
  h.StepSeconds(2);
  EXPECT_FALSE(shell.nextButton->gameObject().activeSelf());
  h.Tap(shell.winMenuButton->gameObject());
  EXPECT_EQ(data().GetActivityData(game::ActivityID::SQUARE_PUZZLE).currentLevel, 13);
  ASSERT_EQ(data().GetActivityData(game::ActivityID::SQUARE_PUZZLE).levelsData.levelsData.size(),
            1u);
}

}  // namespace

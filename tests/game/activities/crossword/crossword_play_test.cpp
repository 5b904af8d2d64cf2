#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_burst.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "game/activities/crossword/crossword_touch_panel_handler.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/stars_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "tests/game/activities/crossword/crossword_play_fixture.h"

using crossword_test::CrosswordPlayTest;
using game::CrosswordLetterHandler;
using game::CrosswordManager;

namespace {

using Words = std::vector<std::string>;

// The background of a cell that no found word covers. A miss and a replay are both checked against
// it.
constexpr engine::Color PLAIN = engine::Color::White();

// One playing burst is enough. An empty entry in the list counts as not playing.
bool AnyLikeBurstPlays(const CrosswordManager& manager) {
  return std::any_of(manager.likeParticles.begin(), manager.likeParticles.end(),
                     [](const auto& burst) { return burst && burst->isPlaying(); });
}

}  // namespace

TEST_F(CrosswordPlayTest, TheLevelShowsItsWordsInTheGridWithOneColouredLabelEach) {
  h.world().random().Seed(11);
  OpenCrossword(3);
  EXPECT_EQ(manager->words(), (Words{"boy", "car", "cat"}));
  const std::string letters = Letters();
  ASSERT_EQ(letters.size(), 36u);
  EXPECT_TRUE(std::all_of(letters.begin(), letters.end(), [](char c) {
    return c >= 'a' && c <= 'y';
  })) << letters;
  const char* colors[] = {"#ee4035", "#f37736", "#EE98FD"};
  for (std::size_t i = 0; i < manager->words().size(); ++i) {
    const std::string& word = manager->words()[i];
    EXPECT_FALSE(FindWord(word).empty()) << word << " in " << letters;
    const engine::GameObject* label = manager->GetWordObject(word);
    ASSERT_NE(label, nullptr) << word;
    EXPECT_EQ(label->transform().GetChild(0).gameObject().GetComponent<engine::Text>()->color,
              Html(colors[i]));
    EXPECT_EQ(manager->ColorOfWord(word), Html(colors[i]));
  }
  EXPECT_EQ(manager->wordsPanel->transform().childCount(), 3);
}

// Level 0 has the two words "ball" and "can", so finding one leaves the level unfinished.
TEST_F(CrosswordPlayTest, TracingAWordFindsItAndColoursItsLetters) {
  OpenCrossword(0);
  const auto cells = FindWord("ball");
  ASSERT_EQ(cells.size(), 4u) << Letters();
  Trace(*cells.front(), *cells.back());

  EXPECT_EQ(manager->words(), Words{"can"});
  // A found word's label can no longer be looked up, while the other word keeps its own.
  EXPECT_EQ(manager->GetWordObject("ball"), nullptr);
  EXPECT_NE(manager->GetWordObject("can"), nullptr);
  for (const CrosswordLetterHandler* cell : cells) {
    // Counts the found words that run through the cell, so one find gives 1 on each of its
    // letters.
    EXPECT_EQ(cell->crossedNum, 1);
    EXPECT_EQ(BackgroundOf(*cell), Html("#ee4035"));
  }
  EXPECT_TRUE(manager->letterPanelsTouched().empty());
  EXPECT_EQ(manager->wordsCompleted(), 1);
  // The drag moves in 12 steps over 4 cells, so several moves fall inside one cell. They must not
  // sound again.
  EXPECT_EQ(OneShots("motion"), 4);  // one per letter entered
  EXPECT_EQ(OneShots("advance"), 1);
  EXPECT_EQ(OneShots("miss"), 0);
  EXPECT_TRUE(AnyLikeBurstPlays(*manager));
  // "can" is still to be found, so the level must not count as won.
  EXPECT_FALSE(shell.dialogManager->winDialog->IsShown());
}

TEST_F(CrosswordPlayTest, ASelectionThatSpellsNoRemainingWordIsAMiss) {
  OpenCrossword(0);
  // "ball" across row 0 and "can" down column 5; "z" is never a filler letter.
  WriteGrid({"ballzc", "zzzzza", "zzzzzn", "zzzzzz", "zzzzzz", "zzzzzz"});
  // The two ends of a straight drag, as grid rows and columns.
  struct Case {
    const char* what;
    int fromRow, fromCol, toRow, toCol;
  };
  // The drags spell "llab", "bal" and "zzzz". A word therefore counts only forwards and whole.
  for (const Case c :
       {Case{"the word traced backwards", 0, 3, 0, 0}, Case{"part of a word", 0, 0, 0, 2},
        Case{"letters of no word", 3, 0, 3, 3}}) {
    SCOPED_TRACE(c.what);
    // Taken anew for each case because the count carries over from the case before.
    const int missesBefore = OneShots("miss");
    Trace(Cell(c.fromRow, c.fromCol), Cell(c.toRow, c.toCol));
    EXPECT_EQ(manager->words(), (Words{"ball", "can"}));
    EXPECT_EQ(OneShots("miss"), missesBefore + 1);
    EXPECT_TRUE(manager->letterPanelsTouched().empty());
    // All the drags stay in columns 0 to 3, so these four cells cover whatever was selected. "bal"
    // leaves column 3 untouched, and it must be plain as well.
    for (int col = 0; col < 4; ++col) EXPECT_EQ(BackgroundOf(Cell(c.fromRow, col)), PLAIN) << col;
  }
  EXPECT_EQ(OneShots("advance"), 0);
  EXPECT_FALSE(AnyLikeBurstPlays(*manager));

  // A word already found is a miss the second time.
  Trace(Cell(0, 0), Cell(0, 3));
  ASSERT_EQ(manager->words(), Words{"can"});
  const int missesBefore = OneShots("miss");
  Trace(Cell(0, 0), Cell(0, 3));
  EXPECT_EQ(manager->words(), Words{"can"});
  EXPECT_EQ(OneShots("miss"), missesBefore + 1);
  // The repeated drag selects cells that already belong to "ball". After the miss they go back to
  // that word's colour, not to white.
  EXPECT_EQ(BackgroundOf(Cell(0, 1)), Html("#ee4035"));
}

TEST_F(CrosswordPlayTest, AFingerTracingAWordFindsIt) {
  // A finger enters the cell it lands on before the press counts, unlike the mouse.
  OpenCrossword(0);
  // "ball" lies in row 5, columns 1 to 4, with a "z" on either side.
  WriteGrid({"zzzzzz", "zzzzzz", "zzzzzz", "zzzzzz", "zzzzzz", "zballz"});
  const engine::Vec2 from = h.ScreenPointOf(Cell(5, 1).gameObject());
  const engine::Vec2 to = h.ScreenPointOf(Cell(5, 4).gameObject());
  h.input().TouchDown(0, from);
  // Gives the touch a frame of its own on the first cell before it starts to move.
  h.StepFrames(1);
  const int steps = 12;
  // Three cell widths in 12 steps is four moves to a cell, with steps 4, 8 and 12 on the cell
  // centres, so no letter is jumped over.
  for (int i = 1; i <= steps; ++i) {
    h.input().TouchMoved(0, from + (to - from) * (static_cast<float>(i) / steps));
    h.StepFrames(1);
  }
  h.input().TouchUp(0, to);
  h.StepFrames(1);
  EXPECT_EQ(manager->words(), Words{"can"});
  // Four sounds for four letters: the cell under the landing finger is counted, and counted once.
  EXPECT_EQ(OneShots("motion"), 4);
  EXPECT_EQ(BackgroundOf(Cell(5, 1)), Html("#ee4035"));
}

TEST_F(CrosswordPlayTest, AMouseMovingWithoutAPressSelectsNothing) {
  OpenCrossword(0);
  WriteGrid({"ballzz", "zzzzzz", "canzzz", "zzzzzz", "zzzzzz", "zzzzzz"});
  // Passes over the letters of "ball" in reading order, so only the missing press keeps it from
  // being a find.
  for (int col = 0; col < 4; ++col) h.PointerMove(h.ScreenPointOf(Cell(0, col).gameObject()));
  EXPECT_TRUE(manager->letterPanelsTouched().empty());
  EXPECT_EQ(OneShots("motion"), 0);
  EXPECT_EQ(BackgroundOf(Cell(0, 3)), PLAIN);
  // The press that follows starts a selection of its own, from the cell it lands on.
  Trace(Cell(2, 0), Cell(2, 2));
  // Had the hovered letters been kept, the drag would have spelled "ballcan" and matched nothing.
  EXPECT_EQ(manager->words(), Words{"ball"});
}

TEST_F(CrosswordPlayTest, ACellSharedByTwoWordsShowsTheLaterWordAndKeepsItThroughAMiss) {
  OpenCrossword(3);  // boy, car, cat
  // "car" across row 0 and "cat" down column 0 share the "c" at the corner.
  WriteGrid({"carzzz", "azzzzz", "tzzzzz", "zzzzzz", "zzzboy", "zzzzzz"});
  Trace(Cell(0, 0), Cell(0, 2));
  Trace(Cell(0, 0), Cell(2, 0));
  ASSERT_EQ(manager->words(), Words{"boy"});
  const engine::Color car = manager->ColorOfWord("car"), cat = manager->ColorOfWord("cat");
  ASSERT_NE(car, cat);
  // The corner belongs to both found words, while the other cells of each word belong to one.
  EXPECT_EQ(Cell(0, 0).crossedNum, 2);
  EXPECT_EQ(BackgroundOf(Cell(0, 0)), cat);
  EXPECT_EQ(BackgroundOf(Cell(0, 1)), car);
  EXPECT_EQ(BackgroundOf(Cell(1, 0)), cat);

  Trace(Cell(0, 0), Cell(0, 1));  // "ca": no word left
  // The miss touched cells of two different colours, and each must return to its own: the corner
  // to "cat", its neighbour to "car".
  EXPECT_EQ(BackgroundOf(Cell(0, 0)), cat);
  EXPECT_EQ(BackgroundOf(Cell(0, 1)), car);
  EXPECT_EQ(Cell(0, 0).crossedNum, 2);
}

TEST_F(CrosswordPlayTest, TheLastWordHidesTheGridAndOpensTheWinDialogASecondLater) {
  OpenCrossword(0);
  TraceWord("ball");
  const auto last = FindWord("can");
  ASSERT_FALSE(last.empty()) << Letters();
  const double beforeLast = h.time();
  Trace(*last.front(), *last.back());
  const double won = h.time();

  EXPECT_TRUE(manager->words().empty());
  for (const CrosswordLetterHandler* cell : manager->LetterCells())
    EXPECT_FALSE(cell->gameObject().activeSelf());
  const auto winEffects = OneShotTimes("win_effect");
  ASSERT_EQ(winEffects.size(), 1u);
  EXPECT_GT(winEffects.front(), beforeLast);
  EXPECT_LE(winEffects.front(), won);
  EXPECT_EQ(OneShots("advance"), 1);  // the first word only
  EXPECT_TRUE(shell.starsManager->_paused);
  EXPECT_TRUE(data().isActiveActivityGainedStars);

  const double opened = TimeWhen([&] { return WinDialogShows(); }, 3);
  ASSERT_GT(opened, 0);
  EXPECT_NEAR(opened - winEffects.front(), 1.0, 2 * h.kFrame);  // the dialog a second later
  EXPECT_FALSE(panel->activeSelf());                            // hidden behind the dialog

  // Next: level 1, its words and the palette running on from the two colours of level 0.
  h.Tap(shell.nextButton->gameObject());
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(data().GetActivityData(game::ActivityID::CROSSWORD).currentLevel, 1);
  EXPECT_EQ(data().GetActivityData(game::ActivityID::CROSSWORD).levelsData.levelsData.size(), 1u);
  EXPECT_EQ(manager->words(), (Words{"bed", "big"}));
  EXPECT_EQ(manager->ColorOfWord("bed"), Html("#EE98FD"));
  EXPECT_EQ(manager->ColorOfWord("big"), Html("#7bc043"));
  for (const CrosswordLetterHandler* cell : manager->LetterCells()) {
    EXPECT_TRUE(cell->gameObject().activeSelf());
    EXPECT_EQ(cell->crossedNum, 0);
  }
  EXPECT_FALSE(shell.starsManager->_paused);
  EXPECT_EQ(Events(), (std::vector<std::string>{"CROSSWORD_1", "win_dialog/next_clicked"}));
  TraceWord("bed");
  EXPECT_EQ(manager->words(), Words{"big"});
}

TEST_F(CrosswordPlayTest, AReplayKeepsTheWordsAndLaysThemOutAnew) {
  h.world().random().Seed(5);
  OpenCrossword(3);
  TraceWord("boy");
  const std::string before = Letters();
  manager->Reset();
  EXPECT_EQ(manager->words(), (Words{"boy", "car", "cat"}));
  EXPECT_NE(Letters(), before);
  EXPECT_EQ(manager->wordsPanel->transform().childCount(), 3);
  for (const CrosswordLetterHandler* cell : manager->LetterCells()) {
    EXPECT_EQ(cell->crossedNum, 0);
    EXPECT_EQ(BackgroundOf(*cell), PLAIN);
  }
  for (const std::string& word : manager->words()) EXPECT_FALSE(FindWord(word).empty()) << word;
  EXPECT_EQ(data().GetActivityData(game::ActivityID::CROSSWORD).currentLevel, 3);
}

TEST_F(CrosswordPlayTest, AReleaseOverTheBoardParksTheTrailAndJudgesTheSelection) {
  OpenCrossword(0);
  WriteGrid({"zzzzzz", "zzzzzz", "ballzz", "zzzzzz", "canzzz", "zzzzzz"});
  engine::GameObject& trail = *h.world().FindWithTag(CrosswordManager::TRAIL_TAG);
  auto* renderer = trail.GetComponent<engine::TrailRenderer>();
  const engine::Vec2 first = h.ScreenPointOf(Cell(2, 0).gameObject());
  const engine::Vec2 last = h.ScreenPointOf(Cell(2, 3).gameObject());
  const engine::Vec2 onBoard{first.x - 56, first.y};  // the board's rim, left of the letters

  h.PointerDown(onBoard);
  const int steps = 12;
  for (int i = 1; i <= steps; ++i)
    h.PointerMove(onBoard + (last - onBoard) * (static_cast<float>(i) / steps));
  const engine::Vec3 following = trail.transform().position();
  const auto* canvas = trail.GetComponentInParent<engine::Canvas>();
  EXPECT_NEAR(canvas->WorldToScreenPoint(following).x, last.x, 0.5f);
  EXPECT_NEAR(canvas->WorldToScreenPoint(following).y, last.y, 0.5f);
  EXPECT_GT(renderer->positionCount(), 2);
  h.PointerUp(last);

  EXPECT_EQ(manager->words(), Words{"can"});
  EXPECT_EQ(trail.transform().position().x, game::CrosswordTouchPanelHandler::PARKED_AT.x);
  EXPECT_EQ(trail.transform().position().y, game::CrosswordTouchPanelHandler::PARKED_AT.y);
  EXPECT_EQ(trail.transform().position().z, following.z);
  EXPECT_LE(renderer->positionCount(), 1);  // only the parked point; no streak to the next touch

  // An empty selection released over the board is a miss too, marked where the tap fell.
  h.TapAt(onBoard);
  EXPECT_EQ(OneShots("miss"), 1);
  EXPECT_EQ(manager->words(), Words{"can"});
  EXPECT_NE(h.world().Find("MissMark"), nullptr);
}

TEST_F(CrosswordPlayTest, TheGridKeepsItsDesignedCellsOnEveryScreenHeight) {
  // The play canvas scales with the screen, so the grid is laid out on the same 768 units
  // whatever the screen's height: the cells never change size in canvas units.
  h.world().Get<engine::Screen>()->height = 768;
  OpenCrossword(0);
  const auto cellSize = [this] {
    return manager->crosswordPanel->GetComponent<engine::GridLayoutGroup>()->cellSize.x;
  };
  // The cell width at height 768 is the measure for the other heights.
  const float designed = cellSize();
  // One screen shorter than 768 and three taller, so scaling is tried both ways.
  for (const int screenHeight : {600, 1440, 1600, 2304}) {
    SCOPED_TRACE("height " + std::to_string(screenHeight));
    h.world().Get<engine::Screen>()->height = screenHeight;
    // The scene is opened again so that the grid is laid out under the new height.
    OpenCrossword(0);
    EXPECT_FLOAT_EQ(cellSize(), designed);
  }
}

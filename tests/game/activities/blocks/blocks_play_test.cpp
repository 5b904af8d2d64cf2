#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/activities/blocks/blocks_activity_manager.h"
#include "game/activities/blocks/blocks_panel.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "tests/game/core/play/play_shell_fixture.h"

namespace {

using game::BlocksActivityManager;
constexpr game::ActivityID BLOCKS = game::ActivityID::BLOCKS;
constexpr double kFrame = testing_support::SceneHarness::kFrame;

class BlocksPlayTest : public play_test::PlayShellTest {
 protected:
  void OpenBlocks(int level, std::uint64_t seed = 3) {
    h.world().random().Seed(seed);
    PickActivity(BLOCKS, level, false);
    LoadPanelScene(BLOCKS, &game::BuildBlocksPanel, [this](engine::GameObject& panel) {
      manager = panel.GetComponent<BlocksActivityManager>();
    });
    h.StepFrames(2);
    ASSERT_NE(manager, nullptr);
  }
  // The slot (what the child taps) of an answer grid.
  engine::GameObject& SlotOf(const engine::GameObject& answer) { return *answer.parent(); }
  engine::GameObject& WrongAnswer() {
    for (int i = 0; i < BlocksActivityManager::ANSWERS; ++i)
      if (manager->Solution(i) != manager->correctSolution()) return *manager->Solution(i);
    ADD_FAILURE() << "no wrong answer";
    return *manager->correctSolution();
  }
  static bool Green(const engine::GameObject& cell) {
    const auto* image = cell.GetComponent<engine::Image>();
    return image && image->color == BlocksActivityManager::COMPLETED_COLOR &&
           image->sprite == engine::Resources::LoadSprite(BlocksActivityManager::COMPLETED_BLOCK);
  }
  bool WinOpen() const { return shell.winDialog->gameObject().activeSelf(); }
  int Clicks(const std::string& clip) const { return static_cast<int>(OneShotTimes(clip).size()); }

  BlocksActivityManager* manager = nullptr;
};

TEST_F(BlocksPlayTest, GridSideAndStagesFollowTheLevel) {
  struct Case {
    int level, side, stages;
  };
  // The levels stand on both sides of each step: the side grows at levels 1 and 3, the stages at 3
  // and 7.
  for (const Case c : {Case{0, 2, 3}, Case{1, 3, 3}, Case{2, 3, 3}, Case{3, 4, 4}, Case{6, 4, 4},
                       Case{7, 4, 5}, Case{49, 4, 5}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    OpenBlocks(c.level);
    EXPECT_EQ(manager->side(), c.side);
    EXPECT_EQ(manager->stagesLeft(), c.stages);
    EXPECT_EQ(manager->puzzlePanel->transform().childCount(), c.side * c.side);
    for (int i = 0; i < BlocksActivityManager::ANSWERS; ++i)
      EXPECT_EQ(manager->Solution(i)->transform().childCount(), c.side * c.side);
  }
}

TEST_F(BlocksPlayTest, TheRightAnswerTurnsTheGapsGreenAndTheNextGridComesASecondLater) {
  OpenBlocks(3);
  const game::BlockPattern puzzle = manager->puzzle();
  engine::GameObject& right = *manager->correctSolution();
  h.Tap(SlotOf(right));
  for (std::size_t i = 0; i < puzzle.size(); ++i) {
    const int index = static_cast<int>(i);
    EXPECT_EQ(Green(manager->puzzlePanel->transform().GetChild(index).gameObject()),
              puzzle[i] == 0);
    EXPECT_EQ(Green(right.transform().GetChild(index).gameObject()), puzzle[i] == 0);
  }
  EXPECT_EQ(manager->stagesLeft(), 3);
  EXPECT_EQ(Clicks("gain"), 1);
  // While the right answer shows, a tap, even on it, is ignored: no miss, no wobble.
  h.Tap(SlotOf(right));
  h.Tap(SlotOf(WrongAnswer()));
  EXPECT_EQ(manager->stagesLeft(), 3);
  EXPECT_EQ(Clicks("miss"), 0);
  EXPECT_EQ(WrongAnswer().transform().localEulerAngles, engine::Vec3{});
  h.StepSeconds(BlocksActivityManager::NEXT_STAGE_SECONDS - 0.1);
  EXPECT_EQ(manager->puzzle(), puzzle) << "not yet";
  h.StepSeconds(0.1 + kFrame);
  EXPECT_EQ(manager->puzzlePanel->transform().childCount(), 16);
  EXPECT_FALSE(Green(manager->puzzlePanel->transform().GetChild(0).gameObject()));
}

TEST_F(BlocksPlayTest, AWrongAnswerWobblesAndCostsNothingElse) {
  OpenBlocks(1);
  engine::GameObject& wrong = WrongAnswer();
  h.Tap(SlotOf(wrong));
  EXPECT_NE(wrong.transform().localEulerAngles, engine::Vec3{});
  EXPECT_EQ(Clicks("miss"), 1);
  EXPECT_EQ(manager->stagesLeft(), 3);
  h.StepSeconds(0.5);
  EXPECT_EQ(wrong.transform().localEulerAngles, engine::Vec3{});
  // The child may try again at once, and the right answer still counts.
  h.Tap(SlotOf(*manager->correctSolution()));
  EXPECT_EQ(Clicks("gain"), 1);
}

TEST_F(BlocksPlayTest, TheLastGridOpensTheWinDialogAndStaysUnderIt) {
  OpenBlocks(1);
  for (int stage = 0; stage < 3; ++stage) {
    h.Tap(SlotOf(*manager->correctSolution()));
    if (stage < 2) h.StepSeconds(BlocksActivityManager::NEXT_STAGE_SECONDS + kFrame);
  }
  const game::BlockPattern last = manager->puzzle();
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  // Two seconds outlast the usual wait between grids, so a deal still pending would change the
  // pattern here.
  h.StepSeconds(2);
  EXPECT_EQ(manager->puzzle(), last) << "no new grid after the last one";
}

TEST_F(BlocksPlayTest, LevelZeroPointsTheHandAtTheRightAnswerAtEveryStage) {
  OpenBlocks(0);
  // The loop covers the first two of the three stages and the check after it the third.
  for (int stage = 0; stage < 2; ++stage) {
    ASSERT_TRUE(shell.hintManager->IsPlaying()) << "stage " << stage;
    h.Tap(SlotOf(*manager->correctSolution()));
    EXPECT_FALSE(shell.hintManager->IsPlaying());
    h.StepSeconds(BlocksActivityManager::NEXT_STAGE_SECONDS + 2 * kFrame);
  }
  EXPECT_TRUE(shell.hintManager->IsPlaying());
  // Later levels show no hand.
  OpenBlocks(1);
  h.StepFrames(3);
  EXPECT_FALSE(shell.hintManager->IsPlaying());
}

TEST_F(BlocksPlayTest, AReplayDuringTheWaitForTheNextGridStartsAFreshLevel) {
  OpenBlocks(2);
  h.Tap(SlotOf(*manager->correctSolution()));
  manager->Reset();  // the pause dialog's replay
  const game::BlockPattern fresh = manager->puzzle();
  EXPECT_EQ(manager->stagesLeft(), 3);
  h.StepSeconds(BlocksActivityManager::NEXT_STAGE_SECONDS + kFrame);
  EXPECT_EQ(manager->puzzle(), fresh) << "the wait of the old level deals nothing";
  h.Tap(SlotOf(*manager->correctSolution()));
  EXPECT_EQ(manager->stagesLeft(), 2);
}

}  // namespace

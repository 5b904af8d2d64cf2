#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/pause_dialog_manager.h"
#include "game/core/play/stars_manager.h"
#include "game/services/ads/interstitial_ads.h"
#include "tests/game/core/play/play_shell_fixture.h"

using play_test::PlayShellTest;
using Lines = std::vector<std::string>;

namespace {

class PauseDialogTest : public PlayShellTest {
 protected:
  bool PauseOpen() const { return shell.pauseDialog->gameObject().activeSelf(); }
  void Tap(const engine::Ref<engine::Button>& button) { h.Tap(button->gameObject()); }
  int HintOrder() const { return shell.hintManager->canvas->sortingOrder; }
};

}  // namespace

TEST_F(PauseDialogTest, PlayAndReplayHandTheActivityBack) {
  OpenPlayScene(0, true);
  ASSERT_TRUE(h.RunUntil([&] { return shell.interstitialAds->interstitial->IsLoaded(); }, 2));
  shell.hintManager->PlayClickHint({0, 0});

  Tap(shell.pauseButton);
  ASSERT_TRUE(PauseOpen());
  EXPECT_EQ(activity->pauses, 1);
  EXPECT_TRUE(shell.starsManager->_paused);
  EXPECT_FALSE(activity->gameObject().activeSelf());
  EXPECT_EQ(HintOrder(), game::HintManager::HIDDEN_SORTING_ORDER);

  Tap(shell.playButton);
  EXPECT_FALSE(PauseOpen());
  EXPECT_EQ(activity->resumes, 1);
  EXPECT_FALSE(shell.starsManager->_paused);
  EXPECT_TRUE(activity->gameObject().activeSelf());
  EXPECT_EQ(HintOrder(), 1000);

  Tap(shell.pauseButton);
  Tap(shell.pauseReplayButton);
  EXPECT_FALSE(PauseOpen());
  EXPECT_FALSE(shell.pauseDialog->IsShown());
  EXPECT_EQ(activity->resets, 1);
  EXPECT_EQ(activity->builtLevels, (std::vector<int>{0, 0}));
  EXPECT_TRUE(activity->gameObject().activeSelf());
  EXPECT_EQ(Events(), (Lines{"pause_dialog/play_clicked", "interstetial_shown",
                             "pause_dialog/replay_clicked"}));
  // The replay's ad runs nothing when it closes.
  network->PressClose();
  h.StepFrames(2);
  EXPECT_EQ(activity->resets, 1);
  EXPECT_EQ(activity->adsClosed, 0);
}

TEST_F(PauseDialogTest, MenuLeavesTheLevelUnrecorded) {
  OpenPlayScene(4, false);
  Tap(shell.pauseButton);
  Tap(shell.pauseMenuButton);
  EXPECT_EQ(Events(), Lines{"pause_dialog/menu_clicked"});
  h.StepFrames(1);
  EXPECT_EQ(h.world().activeSceneName(), game::SingleDialogManager::MENU_SCENE);
  EXPECT_EQ(record().currentLevel, 4);
  EXPECT_TRUE(record().levelsData.levelsData.empty());
  EXPECT_FALSE(data().isActiveActivityGainedStars);
}

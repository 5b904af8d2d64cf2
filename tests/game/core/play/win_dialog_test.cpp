#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/pause_dialog_manager.h"
#include "game/core/play/pick_star.h"
#include "game/core/play/stars_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/effects/bubbles_emitter.h"
#include "game/services/ads/interstitial_ads.h"
#include "tests/game/core/play/play_shell_fixture.h"

using play_test::PlayShellTest;
using Lines = std::vector<std::string>;

namespace {

constexpr double kTolerance = 1e-4;

class WinDialogTest : public PlayShellTest {
 protected:
  /// Puts out the stars of the bar beyond `lit`, as the draining bar would.
  void LeaveStars(int lit) {
    for (int i = lit; i < 3; ++i)
      shell.starsManager->stars[static_cast<std::size_t>(i)]->SetFillAmount(0);
  }
  /// Gives the record `count` completed levels of one star each.
  void CompleteLevels(int count) {
    for (int i = 0; i < count; ++i) record().levelsData.levelsData.push_back({i, true, 1});
  }
  bool WinOpen() const { return shell.winDialog->gameObject().activeSelf(); }
  bool PauseOpen() const { return shell.pauseDialog->gameObject().activeSelf(); }
  /// Wins with no delay and waits for the dialog.
  void WinNow() {
    activity->Win(0);
    ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 0.5));
  }
  void Tap(const engine::Ref<engine::Button>& button) { h.Tap(button->gameObject()); }
  game::PickStar& Star(int i) const { return *shell.winDialog->stars[static_cast<std::size_t>(i)]; }
};

class WinTimeline : public WinDialogTest, public ::testing::WithParamInterface<int> {};

}  // namespace

// The win of a level with delay 1: the dialog opens a second after the call, each earned star
// sounds at once and pops in 0.2 s later, 0.5 s apart, and the review is asked for 1.5 s after
// the dialog opened, whatever the number of stars.
TEST_P(WinTimeline, FollowsItsTimelineOnTheSimulatedClock) {
  const int stars = GetParam();
  OpenPlayScene(0, false);
  LeaveStars(stars);
  const double t0 = h.time();
  activity->Win(1);
  EXPECT_TRUE(shell.winDialog->IsShown());  // pending counts as open at once
  EXPECT_TRUE(shell.starsManager->_paused);
  EXPECT_TRUE(data().isActiveActivityGainedStars);

  double opened = -1, reviewAsked = -1;
  std::array<double, 3> popped{-1, -1, -1};
  bool panelShownAtOpen = true;
  h.RunUntil(
      [&] {
        if (opened < 0 && WinOpen()) {
          opened = h.time();
          panelShownAtOpen = activity->gameObject().activeSelf();
        }
        for (int i = 0; i < 3; ++i)
          if (popped[static_cast<std::size_t>(i)] < 0 && !Star(i).emptyStar->activeSelf())
            popped[static_cast<std::size_t>(i)] = h.time();
        if (reviewAsked < 0 && review->pendingOperations() > 0) reviewAsked = h.time();
        return false;
      },
      4);

  EXPECT_NEAR(opened, t0 + 1, kTolerance);
  EXPECT_FALSE(panelShownAtOpen);
  for (int i = 0; i < 3; ++i) {
    const double expected = i < stars ? t0 + 1 + 0.2 + 0.5 * i : -1;
    EXPECT_NEAR(popped[static_cast<std::size_t>(i)], expected, kTolerance) << "star " << i;
    EXPECT_EQ(Star(i).star->transform().localScale.x > 0.1f, i < stars) << "star " << i;
  }
  const std::vector<double> starSounds = OneShotTimes("gain");
  ASSERT_EQ(starSounds.size(), static_cast<std::size_t>(stars));
  for (int i = 0; i < stars; ++i)
    EXPECT_NEAR(starSounds[static_cast<std::size_t>(i)], t0 + 1 + 0.5 * i, kTolerance);
  EXPECT_NEAR(reviewAsked, t0 + 2.5, kTolerance);
  EXPECT_FALSE(shell.bubbles->Bubbles().empty());
  // The activity's win sound: the effect at once, the voice a second later.
  EXPECT_EQ(OneShotTimes("win_effect"), std::vector<double>{t0});
  ASSERT_EQ(OneShotTimes("win_voice").size(), 1u);
  EXPECT_NEAR(OneShotTimes("win_voice")[0], t0 + 1, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Stars, WinTimeline, ::testing::Values(3, 1, 0));

// The dialog is hidden between wins, and a hidden object's routines only stand still: what was
// still to come of one win must not come back in the next.
TEST_F(WinDialogTest, ADialogClosedBeforeItsStarsPoppedLeavesNothingForTheNextWin) {
  OpenPlayScene(0, false);
  WinNow();
  Tap(shell.winReplayButton);
  ASSERT_FALSE(WinOpen());
  LeaveStars(0);
  WinNow();
  h.StepSeconds(2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Star(i).emptyStar->activeSelf()) << "star " << i;
    EXPECT_EQ(Star(i).star->transform().localScale.x, 0.0f) << "star " << i;
  }
  EXPECT_EQ(OneShotTimes("gain").size(), 1u);  // the first star of the first win only
  const Lines events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "PlayReviewRequestSucceeded"), 1);
}

TEST_F(WinDialogTest, PauseRequestWhileTheWinIsPendingIsRefused) {
  OpenPlayScene(0, false);
  activity->Win(1);
  h.StepSeconds(0.3);
  Tap(shell.pauseButton);
  EXPECT_FALSE(PauseOpen());
  EXPECT_EQ(activity->pauses, 0);
  EXPECT_TRUE(h.RunUntil([&] { return WinOpen(); }, 1));
  shell.dialogManager->ShowPauseDialog();  // and while it is open
  EXPECT_FALSE(PauseOpen());
}

// The delay is waited again after each check that finds the pause dialog open, so the dialog
// opens at the first check after the pause dialog closed.
TEST_F(WinDialogTest, WinReportedWhileThePauseDialogIsOpenWaitsForItToClose) {
  OpenPlayScene(0, false);
  Tap(shell.pauseButton);
  ASSERT_TRUE(PauseOpen());
  const double t0 = h.time();
  activity->Win(1);
  h.RunUntil([&] { return h.time() >= t0 + 2.5 - 1e-6; }, 3);
  EXPECT_FALSE(WinOpen());
  EXPECT_FALSE(shell.winDialog->IsShown());
  Tap(shell.playButton);
  ASSERT_FALSE(PauseOpen());
  const double closed = h.time();
  const double opened = TimeWhen([&] { return WinOpen(); }, 2);
  EXPECT_NEAR(opened, t0 + 3, kTolerance);
  EXPECT_GT(opened, closed);
  EXPECT_FALSE(activity->gameObject().activeSelf());
}

TEST_F(WinDialogTest, LastLevelHasNoNextButtonAndMenuRecordsTheResult) {
  const int last = game::GameData().GetActivityData(ID).getNumLevels() - 1;
  CompleteLevels(last);
  OpenPlayScene(last, false);
  LeaveStars(2);
  WinNow();
  EXPECT_FALSE(shell.nextButton->gameObject().activeSelf());
  EXPECT_TRUE(shell.winReplayButton->gameObject().activeSelf());

  Tap(shell.winMenuButton);
  EXPECT_EQ(record().currentLevel, last + 1);
  ASSERT_EQ(record().levelsData.levelsData.size(), static_cast<std::size_t>(last + 1));
  EXPECT_EQ(record().levelsData.levelsData.back().starsCollected, 2);
  EXPECT_TRUE(data().isActiveActivityGainedStars);  // a new level: the menu celebrates it
  EXPECT_EQ(Events(), Lines{"pause_dialog/menu_clicked"});
  h.StepFrames(1);
  EXPECT_EQ(h.world().activeSceneName(), game::SingleDialogManager::MENU_SCENE);
}

TEST_F(WinDialogTest, MenuAfterReplayingACompletedLevelClearsTheGainedFlagFirst) {
  struct Case {
    int level;
    bool gainedAfterMenu;
  };
  for (Case c : {Case{1, false}, Case{3, true}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    record() =
        game::GameData().GetActivityData(ID);  // a fresh record (it has no fields of its own)
    CompleteLevels(3);
    OpenPlayScene(c.level, false);
    LeaveStars(2);
    WinNow();
    Tap(shell.winMenuButton);
    EXPECT_EQ(data().isActiveActivityGainedStars, c.gainedAfterMenu);
    EXPECT_EQ(record().levelsData.levelsData.at(static_cast<std::size_t>(c.level)).starsCollected,
              2);
    EXPECT_EQ(record().currentLevel, c.level + 1);
    h.StepFrames(1);
  }
}

// Next before the visit's interstitial has loaded goes on at once; next after a later win, once
// it has loaded, shows it and runs the ad-closed action only when it closes.
TEST_F(WinDialogTest, NextAdvancesTheLevelAndTheAdClosedActionFollowsTheAd) {
  CompleteLevels(2);
  OpenPlayScene(2, true);
  WinNow();
  h.StepSeconds(1.3);  // every star has popped in; the review is not asked for yet
  ASSERT_FALSE(shell.interstitialAds->interstitial->IsLoaded());
  shell.hintManager->PlayClickHint({0, 0});
  shell.hintManager->StopHint();
  Tap(shell.nextButton);

  EXPECT_EQ(record().currentLevel, 3);
  EXPECT_EQ(record().levelsData.levelsData.size(), 3u);
  EXPECT_EQ(activity->builtLevels, (std::vector<int>{2, 3}));
  EXPECT_EQ(activity->adsClosed, 1);
  EXPECT_EQ(Events(), (Lines{"MEMMORY_3", "win_dialog/next_clicked"}));
  EXPECT_FALSE(WinOpen());
  EXPECT_FALSE(shell.winDialog->IsShown());
  EXPECT_TRUE(activity->gameObject().activeSelf());
  EXPECT_FALSE(shell.starsManager->_paused);
  EXPECT_EQ(shell.hintManager->canvas->sortingOrder, game::HintManager::HIDDEN_SORTING_ORDER);
  h.StepFrames(1);
  EXPECT_TRUE(shell.bubbles->Bubbles().empty());

  ASSERT_TRUE(h.RunUntil([&] { return shell.interstitialAds->interstitial->IsLoaded(); }, 2));
  analytics->Clear();
  WinNow();
  // The stars of the first win are shrunk away again; their outlines stay hidden.
  EXPECT_EQ(Star(0).star->transform().localScale.x, 0.0f);
  EXPECT_FALSE(Star(0).emptyStar->activeSelf());
  Tap(shell.nextButton);
  EXPECT_EQ(Events(), (Lines{"MEMMORY_4", "interstetial_shown", "win_dialog/next_clicked"}));
  EXPECT_EQ(activity->adsClosed, 1);
  h.StepSeconds(1);
  // The new level waits under the card with its full time.
  EXPECT_EQ(shell.starsManager->fillImage->fillAmount(), 1.0f);
  network->PressClose();
  h.StepFrames(1);
  EXPECT_EQ(activity->adsClosed, 2);
  // The timer starts afresh with the full time of the level now shown.
  EXPECT_EQ(shell.starsManager->fillImage->fillAmount(), 1.0f);
  h.StepSeconds(1);
  EXPECT_LT(shell.starsManager->fillImage->fillAmount(), 1.0f);
}

TEST_F(WinDialogTest, ReplayRebuildsTheLevelWithoutRecordingItOrShowingAnAd) {
  CompleteLevels(2);
  OpenPlayScene(1, true);
  ASSERT_TRUE(h.RunUntil([&] { return shell.interstitialAds->interstitial->IsLoaded(); }, 2));
  const auto before = record().levelsData.levelsData;
  const int starsBefore = record().starCollected;
  WinNow();
  Tap(shell.winReplayButton);

  EXPECT_EQ(activity->replays, 1);
  EXPECT_EQ(activity->builtLevels, (std::vector<int>{1, 1}));
  EXPECT_EQ(record().currentLevel, 1);
  EXPECT_EQ(record().levelsData.levelsData, before);
  EXPECT_EQ(record().starCollected, starsBefore);
  EXPECT_TRUE(data().isActiveActivityGainedStars);
  EXPECT_EQ(Events(), Lines{"win_dialog/replay_clicked"});
  EXPECT_TRUE(shell.interstitialAds->interstitial->IsLoaded());
  EXPECT_FALSE(shell.starsManager->_paused);
  EXPECT_TRUE(activity->gameObject().activeSelf());
}

// With ads on, the menu button of either dialog shows the visit's interstitial first and leaves
// for the menu only when the child closes it; before the ad has loaded it leaves at once.
TEST_F(WinDialogTest, TheMenuButtonShowsTheInterstitialBeforeLeaving) {
  struct Case {
    const char* what;
    bool fromWin;
    bool adLoaded;
  };
  for (const Case c :
       {Case{"win dialog, ad loaded", true, true}, Case{"pause dialog, ad loaded", false, true},
        Case{"pause dialog, ad loading", false, false}}) {
    SCOPED_TRACE(c.what);
    OpenPlayScene(0, true);
    if (c.adLoaded)
      ASSERT_TRUE(h.RunUntil([&] { return shell.interstitialAds->interstitial->IsLoaded(); }, 2));
    if (c.fromWin) {
      WinNow();
      h.StepSeconds(2);  // the stars have popped in and the review was asked for
    } else {
      Tap(shell.pauseButton);
    }
    analytics->Clear();
    Tap(c.fromWin ? shell.winMenuButton : shell.pauseMenuButton);
    h.StepFrames(3);
    if (c.adLoaded) {
      EXPECT_EQ(Events(), (Lines{"interstetial_shown", "pause_dialog/menu_clicked"}));
      EXPECT_EQ(h.world().activeSceneName(), "PlayScene") << "the ad comes first";
      network->PressClose();
      h.StepFrames(2);
    } else {
      EXPECT_EQ(Events(), Lines{"pause_dialog/menu_clicked"});
    }
    EXPECT_EQ(h.world().activeSceneName(), game::SingleDialogManager::MENU_SCENE);
  }
}

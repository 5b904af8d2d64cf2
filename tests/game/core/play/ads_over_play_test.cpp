// The visit's interstitial never costs the child a star, a hint or a tap: it opens only once its
// dialog has gone, the level under it waits with its time and hints, and the card takes every
// tap on it until it has gone.
#include <gtest/gtest.h>

#include "engine/input/input_state.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/pause_dialog_manager.h"
#include "game/core/play/stars_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/services/ads/interstitial_ads.h"
#include "platform/ui_ad_presenter.h"
#include "tests/game/core/play/play_shell_fixture.h"

namespace {

class AdsOverPlay : public play_test::PlayShellTest {
 protected:
  // The card drawn as the program draws it, over the play scene.
  AdsOverPlay() { network->SetPresenter(std::make_unique<platform::UiAdPresenter>(h.world())); }

  /// A level of the stand-in activity with the visit's interstitial loaded.
  void OpenWithAdLoaded(int level) {
    OpenPlayScene(level, true);
    ASSERT_TRUE(h.RunUntil([&] { return shell.interstitialAds->interstitial->IsLoaded(); }, 2));
  }
  void Tap(const engine::Ref<engine::Button>& button) { h.Tap(button->gameObject()); }
  bool CardShown() const { return network->showingInterstitial() != nullptr; }
  float Bar() const { return shell.starsManager->fillImage->fillAmount(); }
  engine::Vec2 Hand() const { return shell.hintManager->handImage->transform().position().xy(); }
  bool Shown(const engine::Component& c) const { return c.gameObject().activeInHierarchy(); }
  /// Wins at once and taps next once the stars have popped in: the card comes up.
  void NextThroughTheCard() {
    activity->Win(0);
    ASSERT_TRUE(h.RunUntil([&] { return Shown(*shell.winDialog); }, 0.5));
    h.StepSeconds(2);
    Tap(shell.nextButton);
    ASSERT_TRUE(CardShown());
  }
  /// Steps to the frame before the one in which the card closes itself.
  void StepToTheCardsLastFrame(double shownAt) {
    const double closeAt = shownAt + network->options().autoCloseSeconds;
    while (h.time() + testing_support::SceneHarness::kFrame + 1e-9 < closeAt) h.StepFrames(1);
  }
};

}  // namespace

// After next, and after the pause dialog's replay (whose ad has no action of its own to run when
// it closes), the level waits under the card with its full time and its first move not begun,
// and starts both when the card closes by itself.
TEST_F(AdsOverPlay, ALevelsTimeAndFirstMoveStartWhenTheCardGoes) {
  for (const bool fromPause : {false, true}) {
    SCOPED_TRACE(fromPause ? "the pause dialog's replay" : "the win dialog's next");
    OpenWithAdLoaded(0);
    activity->showsFirstMove = true;
    if (fromPause) {
      Tap(shell.pauseButton);
      Tap(shell.pauseReplayButton);
      ASSERT_TRUE(CardShown());
    } else {
      NextThroughTheCard();
    }
    const double shownAt = h.time();  // the card opened in the frame of the tap
    const float atStart = Bar();
    EXPECT_EQ(atStart, 1.0f);
    ASSERT_TRUE(shell.hintManager->IsPlaying());
    EXPECT_EQ(Hand(), play_test::FakeActivity::FIRST_MOVE_FROM);

    ASSERT_TRUE(h.RunUntil([&] { return !CardShown(); }, 6)) << "the card closes itself";
    EXPECT_NEAR(h.time() - shownAt, network->options().autoCloseSeconds, 0.05);
    EXPECT_EQ(Bar(), atStart) << "the timer when the card closes";
    EXPECT_EQ(Hand(), play_test::FakeActivity::FIRST_MOVE_FROM) << "the first move, not begun";
    h.StepSeconds(0.5);
    EXPECT_LT(Bar(), atStart);
    EXPECT_GT(Hand().x, play_test::FakeActivity::FIRST_MOVE_FROM.x) << "the hand shows the move";
  }
}

// The menu button's ad comes once its dialog has gone. Under it nothing opens: not the pause
// dialog, by its button or by the back key.
TEST_F(AdsOverPlay, TheMenuButtonsAdOpensWithNoDialogUnderItAndNothingOpensBehindIt) {
  for (const bool fromWin : {true, false}) {
    SCOPED_TRACE(fromWin ? "win dialog" : "pause dialog");
    OpenWithAdLoaded(0);
    if (fromWin) {
      activity->Win(0);
      ASSERT_TRUE(h.RunUntil([&] { return Shown(*shell.winDialog); }, 0.5));
      h.StepSeconds(2);
    } else {
      Tap(shell.pauseButton);
    }
    Tap(fromWin ? shell.winMenuButton : shell.pauseMenuButton);
    ASSERT_TRUE(CardShown());
    EXPECT_FALSE(Shown(*shell.winDialog));
    EXPECT_FALSE(Shown(*shell.pauseDialog));
    EXPECT_EQ(h.world().Find("DialogShade"), nullptr) << "no shade of a dialog under the card";

    const int pauses = activity->pauses;
    h.Tap(shell.pauseButton->gameObject());
    h.input().Key(engine::KeyCode::Escape, true);
    h.StepFrames(1);
    h.input().Key(engine::KeyCode::Escape, false);
    h.StepFrames(1);
    EXPECT_FALSE(Shown(*shell.pauseDialog));
    EXPECT_EQ(activity->pauses, pauses);
    ASSERT_TRUE(h.RunUntil([&] { return !CardShown(); }, 6));
    h.StepFrames(2);
    EXPECT_EQ(h.world().activeSceneName(), game::SingleDialogManager::MENU_SCENE);
  }
}

// A tap on the card's body reaches nothing under it: not while the card shows, nor when it is
// pressed in the very frame the card closes itself. Under this card lies the pause button.
TEST_F(AdsOverPlay, ATapOnTheCardsBodyChangesNothingUnderIt) {
  OpenWithAdLoaded(0);
  NextThroughTheCard();
  const double shownAt = h.time();  // the card opened in the frame of the tap
  const engine::Vec2 pause = h.ScreenPointOf(shell.pauseButton->gameObject());
  h.TapAt(pause);
  h.StepSeconds(1);
  StepToTheCardsLastFrame(shownAt);
  ASSERT_TRUE(CardShown());
  h.PointerDown(pause);
  EXPECT_FALSE(CardShown()) << "the card went in the frame of the press";
  h.PointerUp(pause);
  h.StepFrames(2);
  EXPECT_FALSE(Shown(*shell.pauseDialog));
  EXPECT_EQ(activity->pauses, 0);
  EXPECT_EQ(activity->builtLevels, (std::vector<int>{0, 1}));
  h.TapAt(pause);
  EXPECT_TRUE(Shown(*shell.pauseDialog)) << "once the card has gone, the screen is the child's";
}

// A press held elsewhere (a second finger on the level) when next is tapped: the level goes on at
// once, without the ad, rather than the card taking that press.
TEST_F(AdsOverPlay, NoCardOpensWhileAPressIsHeld) {
  OpenWithAdLoaded(0);
  activity->Win(0);
  ASSERT_TRUE(h.RunUntil([&] { return Shown(*shell.winDialog); }, 0.5));
  h.StepSeconds(2);
  h.PointerDown({40, 700});
  shell.winDialog->OnNextClicked();
  EXPECT_FALSE(CardShown());
  EXPECT_EQ(activity->adsClosed, 1) << "the ad-closed action ran at once";
  EXPECT_TRUE(shell.interstitialAds->interstitial->IsLoaded()) << "kept for a later moment";
  h.PointerUp({40, 700});
}

// A hint begun while the card shows (a first tap shown a frame after its level was built) waits
// for the card too, from its first frame.
TEST_F(AdsOverPlay, AHintBegunUnderTheCardStartsWhenTheCardGoes) {
  OpenWithAdLoaded(0);
  Tap(shell.pauseButton);
  Tap(shell.pauseReplayButton);
  ASSERT_TRUE(CardShown());
  h.StepFrames(1);
  shell.hintManager->PlayClickHint({0, 0});
  const engine::Transform& hand = shell.hintManager->handImage->transform();
  h.StepSeconds(1);
  EXPECT_EQ(hand.localScale.x, 1.0f) << "no pulse under the card";
  ASSERT_TRUE(h.RunUntil([&] { return !CardShown(); }, 6));
  h.StepSeconds(0.2);
  EXPECT_LT(hand.localScale.x, 1.0f) << "the pulse, once the card has gone";
}

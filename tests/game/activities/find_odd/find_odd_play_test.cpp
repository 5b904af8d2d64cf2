#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/render/particle_burst.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/activities/find_odd/find_odd_panel.h"
#include "game/activities/find_odd/find_the_odd_data.h"
#include "game/activities/find_odd/find_the_odd_manager.h"
#include "game/activities/find_odd/image_data.h"
#include "game/activities/find_odd/play_panel_manager.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/stars_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/effects/camera_shake.h"
#include "tests/game/core/play/play_shell_fixture.h"

namespace {

using game::ImageData;
using game::PlayPanelManager;

constexpr game::ActivityID FIND_ODD = game::ActivityID::FIND_ODD;
constexpr double kFrame = testing_support::SceneHarness::kFrame;
constexpr double kTolerance = 1e-4;
// From a right tap to the next group: the pulse, there and back, then a second.
constexpr double kToNextGroup =
    2 * PlayPanelManager::PULSE_LEG_SECONDS + PlayPanelManager::NEXT_GROUP_DELAY;

class FindOddPlayTest : public play_test::PlayShellTest {
 protected:
  void Open(int level, int familyIndex = -1, std::uint64_t seed = 11) {
    h.world().random().Seed(seed);
    PickActivity(FIND_ODD, level, false);
    record().index = familyIndex;
    LoadPanelScene(FIND_ODD, &game::BuildFindTheOddPanel, [this](engine::GameObject& root) {
      panel = root.GetComponent<game::FindTheOddManager>()->playPanelManager.Get();
    });
    h.StepFrames(2);
    ASSERT_FALSE(panel->Images().empty());
  }

  game::FindTheOddData& record() {
    return data().RecordOf<game::FindTheOddData>(game::ActivityID::FIND_ODD);
  }
  std::vector<ImageData*> Images() const { return panel->Images(); }
  ImageData* Odd() const {
    for (ImageData* image : Images())
      if (image->isOdd) return image;
    return nullptr;
  }
  ImageData* Wrong() const {
    for (ImageData* image : Images())
      if (!image->isOdd) return image;
    return nullptr;
  }
  void Tap(const ImageData* image) { h.Tap(image->gameObject()); }
  void Tap(const engine::Ref<engine::Button>& button) { h.Tap(button->gameObject()); }
  bool WinOpen() const { return shell.winDialog->gameObject().activeSelf(); }
  bool HintShown() const {
    return shell.hintManager->canvas->sortingOrder != game::HintManager::HIDDEN_SORTING_ORDER;
  }
  /// Solves every group of the level with one right tap each.
  void SolveLevel() {
    for (int group = panel->currPuzzleInLevel(); group < panel->numPuzzleInLevel(); ++group) {
      Tap(Odd());
      h.StepSeconds(kToNextGroup + kFrame);
    }
  }
  static engine::SpritePtr Sprite(const std::string& name) {
    return engine::Resources::LoadSprite("FindTheOddActivity/" + name);
  }

  PlayPanelManager* panel = nullptr;
};

TEST_F(FindOddPlayTest, EachLevelShowsItsGroupsWithExactlyOneOddPicture) {
  struct Case {
    int level, pictures, groups;
  };
  for (const Case c : {Case{0, 4, 3}, {2, 4, 3}, {3, 6, 5}, {6, 6, 5}, {7, 8, 7}, {36, 8, 7}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Open(c.level, 6);  // the next family is "cherry"
    EXPECT_EQ(panel->currFamily(), "cherry");
    EXPECT_EQ(record().index, 7);
    EXPECT_EQ(panel->numPuzzleInLevel(), c.groups);
    const std::vector<ImageData*> images = Images();
    ASSERT_EQ(static_cast<int>(images.size()), c.pictures);
    EXPECT_EQ(std::count_if(images.begin(), images.end(), [](auto* i) { return i->isOdd; }), 1);
    for (const ImageData* image : images) {
      ASSERT_NE(image->picture->sprite, nullptr);
      EXPECT_EQ(image->picture->sprite, Sprite(image->isOdd ? "cherry_1" : "cherry_2"));
    }
  }
}

TEST_F(FindOddPlayTest, TheOddPictureStandsAtEveryPlace) {
  Open(7);
  std::vector<bool> seen(8, false);
  for (int group = 0; group < 40; ++group) {
    panel->ClearImages();
    panel->SetNextPuzzle();
    const std::vector<ImageData*> images = Images();
    for (std::size_t i = 0; i < images.size(); ++i)
      if (images[i]->isOdd) seen[i] = true;
  }
  EXPECT_THAT(seen, ::testing::Each(true));
}

// A right tap: the like burst and the sound at once, the pulse to 1.2 and back in 0.4 s, taps
// ignored meanwhile, and the next family's group a second after the pulse.
TEST_F(FindOddPlayTest, ARightTapPulsesAndTheNextGroupFollows) {
  Open(0);
  const std::string first = panel->currFamily();
  ImageData* odd = Odd();
  Tap(odd);
  const double t0 = h.time();
  EXPECT_EQ(OneShotTimes("gain"), std::vector<double>{t0});
  EXPECT_TRUE(std::any_of(panel->bursts.likeParticles.begin(), panel->bursts.likeParticles.end(),
                          [](const auto& burst) { return burst->isPlaying(); }));
  h.StepSeconds(PlayPanelManager::PULSE_LEG_SECONDS - kFrame / 2);
  EXPECT_NEAR(odd->transform().localScale.x, PlayPanelManager::PULSE_SCALE, 0.02);

  Tap(odd);  // ignored: the answer is being shown
  Tap(Wrong());
  EXPECT_EQ(OneShotTimes("gain").size(), 1u);
  EXPECT_TRUE(OneShotTimes("miss").empty());

  h.StepSeconds(PlayPanelManager::PULSE_LEG_SECONDS);
  EXPECT_EQ(panel->currPuzzleInLevel(), 1);
  EXPECT_NEAR(odd->transform().localScale.x, 1, 1e-3);
  ASSERT_TRUE(h.RunUntil([&] { return panel->currFamily() != first; }, 2));
  EXPECT_NEAR(h.time() - t0, kToNextGroup, kFrame + kTolerance);
  EXPECT_EQ(Images().size(), 4u) << "the old group is gone";
  EXPECT_FALSE(panel->gamePaused());
}

TEST_F(FindOddPlayTest, WrongTapsCostNothingButTime) {
  Open(3);
  const std::string family = panel->currFamily();
  engine::GameObject& wrong = Wrong()->gameObject();
  for (int tap = 0; tap < 3; ++tap) {
    Tap(Wrong());
    h.StepFrames(1);
  }
  EXPECT_EQ(OneShotTimes("miss").size(), 3u);
  const auto* wobble = wrong.GetComponent<game::CameraShake>();
  EXPECT_TRUE(wobble && wobble->shakeDuration > 0) << "the wrong picture wobbles";
  EXPECT_EQ(panel->currPuzzleInLevel(), 0);
  EXPECT_EQ(panel->currFamily(), family);
  EXPECT_EQ(Images().size(), 6u);
  Tap(Odd());
  EXPECT_EQ(OneShotTimes("gain").size(), 1u);
}

// The hand taps the odd picture 4 s after each group is shown; a wrong tap later on shows it
// again at once, since the idle time counts from the group and not from the tap.
TEST_F(FindOddPlayTest, TheHintTapsTheOddPictureFourSecondsAfterTheGroup) {
  Open(0);
  const double shown = h.time() - kFrame;  // the group came with the panel's first frame
  ASSERT_TRUE(h.RunUntil([&] { return HintShown(); }, 6));
  EXPECT_NEAR(h.time() - shown, PlayPanelManager::HINT_IDLE_SECONDS, 2 * kFrame + kTolerance);
  const engine::Vec3 hand = shell.hintManager->handImage->transform().position();
  EXPECT_NEAR(hand.x, Odd()->transform().position().x, 1e-3);
  EXPECT_NEAR(hand.y, Odd()->transform().position().y, 1e-3);

  Tap(Wrong());  // the tap stops the hand, which the idle group brings back in the same frame
  EXPECT_EQ(OneShotTimes("miss").size(), 1u);
  EXPECT_TRUE(HintShown());

  Tap(Odd());
  EXPECT_FALSE(HintShown());
  h.StepSeconds(kToNextGroup + kFrame);
  h.StepSeconds(PlayPanelManager::HINT_IDLE_SECONDS - 0.2);
  EXPECT_FALSE(HintShown()) << "the next group counts its own idle time";
  ASSERT_TRUE(h.RunUntil([&] { return HintShown(); }, 0.5)) << "and has its own hint";
  EXPECT_NEAR(shell.hintManager->handImage->transform().position().x,
              Odd()->transform().position().x, 1e-3);
}

// The family cursor runs on across groups, levels and replays, and wraps after the last family.
TEST_F(FindOddPlayTest, TheFamilyCursorRunsOnAndWraps) {
  Open(0, 35);
  EXPECT_EQ(panel->currFamily(), "watermelon");
  Tap(Odd());
  h.StepSeconds(kToNextGroup + kFrame);
  EXPECT_EQ(panel->currFamily(), "bluey");
  EXPECT_EQ(record().index, 0);
  Tap(Odd());
  h.StepSeconds(kToNextGroup + kFrame);
  EXPECT_EQ(panel->currFamily(), "broccoli");

  Tap(Odd());
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  h.StepSeconds(2);
  Tap(shell.winReplayButton);
  h.StepFrames(2);
  EXPECT_EQ(panel->currFamily(), "butterfly_1") << "a replay shows the next families";
  EXPECT_EQ(record().currentLevel, 0);
}

// The last group: the win sound when the pulse ends, the dialog a second later with the panel
// emptied; next records the level, logs it and starts the next one.
TEST_F(FindOddPlayTest, TheLastGroupWinsAndNextBuildsTheNextLevel) {
  Open(2);
  Tap(Odd());
  h.StepSeconds(kToNextGroup + kFrame);
  Tap(Odd());
  h.StepSeconds(kToNextGroup + kFrame);
  EXPECT_TRUE(OneShotTimes("win_effect").empty());
  Tap(Odd());
  const double t0 = h.time();
  ASSERT_TRUE(h.RunUntil([&] { return !OneShotTimes("win_effect").empty(); }, 1));
  EXPECT_NEAR(OneShotTimes("win_effect")[0] - t0, 2 * PlayPanelManager::PULSE_LEG_SECONDS,
              kFrame + kTolerance);
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  EXPECT_NEAR(h.time() - t0, kToNextGroup, 2 * kFrame + kTolerance);
  EXPECT_TRUE(Images().empty());
  EXPECT_TRUE(data().isActiveActivityGainedStars);
  h.StepSeconds(2);

  Tap(shell.nextButton);
  h.StepFrames(2);
  EXPECT_EQ(record().currentLevel, 3);
  EXPECT_THAT(Events(), ::testing::Contains("FIND_ODD_3"));
  ASSERT_EQ(record().levelsData.levelsData.size(), 1u);
  EXPECT_EQ(panel->numPuzzleInLevel(), 5);
  EXPECT_EQ(panel->currPuzzleInLevel(), 0);
  EXPECT_EQ(Images().size(), 6u);
}

// Replay from the pause dialog while a right answer waits for its next group, or for the win:
// the new level starts clean, with one group and no dialog.
TEST_F(FindOddPlayTest, ReplayFromThePauseDialogLeavesNothingPending) {
  for (const int solvedBefore : {0, 2}) {
    SCOPED_TRACE(solvedBefore == 0 ? "next group pending" : "win pending");
    Open(0);
    for (int group = 0; group < solvedBefore; ++group) {
      Tap(Odd());
      h.StepSeconds(kToNextGroup + kFrame);
    }
    Tap(Odd());
    h.StepSeconds(0.6);
    Tap(shell.pauseButton);
    h.StepFrames(2);
    Tap(shell.pauseReplayButton);
    h.StepSeconds(3);
    EXPECT_FALSE(WinOpen());
    EXPECT_EQ(panel->currPuzzleInLevel(), 0);
    EXPECT_EQ(Images().size(), 4u);
    EXPECT_FALSE(panel->gamePaused());
    SolveLevel();
    EXPECT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/trail_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/activities/kit/wrong_move_cue.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/pause_dialog_manager.h"
#include "game/core/play/pick_star.h"
#include "tests/game/activities/spot_difference/diff_scene_fixture.h"

using diff_test::DiffSceneTest;

namespace {

constexpr double kFrame = testing_support::SceneHarness::kFrame;

class DiffPlay : public DiffSceneTest {
 protected:
  int PoppedStars() const {
    int popped = 0;
    for (const auto& star : shell.winDialog->stars) popped += star->emptyStar->activeSelf() ? 0 : 1;
    return popped;
  }
  std::vector<engine::Image*> Marks() const {
    return level().scoreManager->gameObject().GetComponentsInChildren<engine::Image>();
  }
  void ExpectHandOver(const engine::GameObject& spot) const {
    EXPECT_LT(engine::Vec2::Distance(HandPosition().xy(), spot.transform().position().xy()), 1e-3f)
        << spot.name;
  }
  static bool IsTick(const engine::Image* mark) {
    return mark->sprite && mark->sprite->name == "true";
  }
};

}  // namespace

// Level 0 played by tapping: every find ticks a mark and circles both pictures; the last find
// plays the win sound, and the win dialog opens with the stars left 2 seconds later, when the
// rings are cleared away.
TEST_F(DiffPlay, FindingEveryDifferenceOpensTheWinDialogTwoSecondsAfterTheLastFind) {
  OpenDiffScene(0);
  ASSERT_EQ(canvasManager().levels.size(), 37u);
  ASSERT_EQ(differenceCount(), 3);
  ASSERT_NE(leftPicture().sprite, nullptr);
  EXPECT_EQ(leftPicture().sprite->name, "level_0_a");
  EXPECT_EQ(level().rightImage->sprite->name, "level_0_b");
  EXPECT_EQ(Marks().size(), 3u);

  FindAll();
  const double lastFind = h.time();
  EXPECT_EQ(Sounds("paint"), 3);
  EXPECT_EQ(Sounds("win_effect"), 1);
  EXPECT_EQ(level().TrailObjects().size(), 6u);
  for (const engine::Image* mark : Marks()) EXPECT_TRUE(IsTick(mark));

  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  EXPECT_NEAR(h.time() - lastFind, 2.0, 2 * kFrame);
  EXPECT_TRUE(level().TrailObjects().empty());
  EXPECT_TRUE(data().isActiveActivityGainedStars);
  EXPECT_TRUE(shell.starsManager->_paused);
  h.StepSeconds(2);
  EXPECT_EQ(PoppedStars(), 3);  // found well inside the first star's time
}

// Either hotspot of a pair finds it; after that, taps on either change nothing: no second ring,
// tick or paint sound. Each ring circles its hotspot at half the hotspot's diagonal.
TEST_F(DiffPlay, AFoundDifferenceTappedAgainDoesNothingMore) {
  OpenDiffScene(0);
  h.Tap(rightSpot(1));
  ASSERT_EQ(level().discoveredIndexes(), std::vector<int>{1});
  h.Tap(leftSpot(1));
  h.Tap(rightSpot(1));
  EXPECT_EQ(level().discoveredIndexes(), std::vector<int>{1});
  EXPECT_EQ(level().TrailObjects().size(), 2u);
  EXPECT_EQ(level().scoreManager->nextScore(), 1);
  EXPECT_EQ(Sounds("paint"), 1);
  EXPECT_EQ(Sounds("miss"), 0);

  for (const auto& [trail, spot] : {std::pair{level().leftTrailObject(), &leftSpot(1)},
                                    std::pair{level().rightTrailObject(), &rightSpot(1)}}) {
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->activeSelf());
    EXPECT_EQ(trail->tag, "TrailObject");
    const engine::TrailRenderer* pen = trail->GetComponentInChildren<engine::TrailRenderer>();
    ASSERT_NE(pen, nullptr);
    EXPECT_GT(pen->positionCount(), 2);
    const engine::Rect r = engine::RectOf(*spot)->rect();
    const float scale = spot->transform().lossyScale().x;
    const float radius = std::hypot(r.width, r.height) / 2 * scale;
    EXPECT_NEAR(engine::Vec3::Distance(pen->transform().position(), spot->transform().position()),
                radius, radius * 0.01f);
  }
}

// Marks fill from the first on, in the order of the finds, whichever difference it was.
TEST_F(DiffPlay, MarksTickInTheOrderOfFindsNotOfDifferences) {
  OpenDiffScene(0);
  h.Tap(leftSpot(2));
  h.Tap(leftSpot(0));
  const auto marks = Marks();
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_TRUE(IsTick(marks[0]));
  EXPECT_TRUE(IsTick(marks[1]));
  EXPECT_FALSE(IsTick(marks[2]));
  EXPECT_EQ(level().discoveredIndexes(), (std::vector<int>{2, 0}));
}

// A miss plays the miss sound and leaves a brief mark where the finger was, which takes no
// taps and goes by itself; the picture stays put.
TEST_F(DiffPlay, AMissLeavesABriefMarkAtTheTapAndThePictureStaysPut) {
  OpenDiffScene(0);
  const engine::Vec3 home = leftPicture().transform().position();
  const engine::Vec2 miss = MissPoint();
  const auto marks = [&] {
    int n = 0;
    for (const auto& child : leftPicture().gameObject().children()) n += child->name == "MissMark";
    return n;
  };
  h.TapAt(miss);
  h.TapAt(miss);
  EXPECT_EQ(Sounds("miss"), 2) << "a mark takes no taps: the second miss is heard too";
  EXPECT_EQ(marks(), 2);
  EXPECT_TRUE(level().discoveredIndexes().empty());
  h.StepSeconds(game::WrongMoveCue::MARK_SECONDS + 2 * kFrame);
  EXPECT_EQ(marks(), 0);
  EXPECT_EQ(leftPicture().transform().position(), home);
}

// The hand shows 4 s after the level starts, over the first unfound difference of the left
// picture. A find stops it; it waits for a miss, and after one it shows again at once, at the
// next unfound difference.
TEST_F(DiffPlay, TheHintShowsFourSecondsInAndAgainRightAfterAMiss) {
  OpenDiffScene(0);
  const double start = h.time() - kFrame;  // the level started in the scene's first frame
  ASSERT_TRUE(h.RunUntil([&] { return HintShown(); }, 6));
  EXPECT_NEAR(h.time() - start, 4.0, 2 * kFrame);
  ExpectHandOver(leftSpot(0));

  h.Tap(leftSpot(0));
  EXPECT_FALSE(HintShown());
  h.StepSeconds(6);
  EXPECT_FALSE(HintShown());

  h.TapAt(MissPoint());
  h.StepFrames(1);
  EXPECT_TRUE(HintShown());
  ExpectHandOver(leftSpot(1));
}

// A find before the 4 s are up keeps the hand away, even past 4 s, until a miss.
TEST_F(DiffPlay, AnEarlyFindKeepsTheHintAwayUntilAMiss) {
  OpenDiffScene(0);
  h.Tap(leftSpot(1));
  h.StepSeconds(5);
  EXPECT_FALSE(HintShown());
  h.TapAt(MissPoint());
  h.StepFrames(1);
  EXPECT_TRUE(HintShown());
  ExpectHandOver(leftSpot(0));
}

// Replay from the win dialog: the same level with the same pictures, untouched marks, no
// rings, nothing found, a full unpaused timer; the record is not advanced.
TEST_F(DiffPlay, ReplayAfterAllFoundResetsTheLevelWithTheSamePictures) {
  OpenDiffScene(0);
  const engine::SpritePtr left = leftPicture().sprite;
  FindAll();
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  h.StepSeconds(2);
  h.Tap(shell.winReplayButton->gameObject());
  ASSERT_FALSE(WinOpen());

  EXPECT_EQ(canvasManager().activeLevel(), canvasManager().levels[0].Get());
  EXPECT_TRUE(level().discoveredIndexes().empty());
  EXPECT_TRUE(level().TrailObjects().empty());
  EXPECT_EQ(level().scoreManager->nextScore(), 0);
  const auto marks = Marks();
  EXPECT_EQ(marks.size(), 3u);
  for (const engine::Image* mark : marks) EXPECT_FALSE(IsTick(mark));
  EXPECT_EQ(leftPicture().sprite, left);
  EXPECT_FALSE(shell.starsManager->_paused);
  EXPECT_EQ(diffRecord().currentLevel, 0);
  EXPECT_TRUE(diffRecord().levelsData.levelsData.empty());

  // The replayed level plays to its end again.
  FindAll();
  EXPECT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
}

// Next from the win dialog records the stars, hides level 0, shows level 1 with its own
// pictures and differences, and logs DIFF_1.
TEST_F(DiffPlay, NextLevelShowsLevelOneAndLogsItsEvent) {
  OpenDiffScene(0);
  engine::GameObject* first = canvasManager().activeLevel();
  FindAll();
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  h.StepSeconds(2);
  h.Tap(shell.nextButton->gameObject());

  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(canvasManager().activeLevel(), canvasManager().levels[1].Get());
  EXPECT_TRUE(canvasManager().activeLevel()->activeInHierarchy());
  EXPECT_EQ(diffRecord().currentLevel, 1);
  ASSERT_EQ(diffRecord().levelsData.levelsData.size(), 1u);
  EXPECT_EQ(diffRecord().levelsData.levelsData[0].starsCollected, 3);
  EXPECT_EQ(leftPicture().sprite->name, "level_1_a");
  EXPECT_EQ(Marks().size(), static_cast<std::size_t>(differenceCount()));
  const std::vector<std::string> events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "DIFF_1"), 1);
}

// The pause dialog hides the rings while they circle; play shows them again and the circling
// goes on to its 2000 degrees, then rests.
TEST_F(DiffPlay, PauseHidesTheCirclingRingsAndResumeLetsThemFinish) {
  OpenDiffScene(0);
  h.Tap(leftSpot(0));
  h.StepFrames(20);
  engine::GameObject* ring = level().leftTrailObject();
  ASSERT_NE(ring, nullptr);

  h.Tap(shell.pauseButton->gameObject());
  ASSERT_TRUE(shell.pauseDialog->IsShown());
  const float turnedBefore = ring->transform().localEulerAngles.z;
  ASSERT_GT(turnedBefore, 0);
  ASSERT_LT(turnedBefore, 2000);
  for (engine::GameObject* trail : level().TrailObjects()) EXPECT_FALSE(trail->activeSelf());
  h.StepSeconds(2);
  EXPECT_EQ(ring->transform().localEulerAngles.z, turnedBefore);

  h.Tap(shell.playButton->gameObject());
  for (engine::GameObject* trail : level().TrailObjects()) EXPECT_TRUE(trail->activeSelf());
  h.StepSeconds(5);
  EXPECT_EQ(ring->transform().localEulerAngles.z, 2000);
  EXPECT_EQ(level().rightTrailObject()->transform().localEulerAngles.z, 2000);
}

// Replay from the pause dialog in the 2 s between the last find and the win: the wait is
// dropped with the finds, so the fresh level is not won by them.
TEST_F(DiffPlay, ReplayDuringTheWaitBeforeTheWinDropsThatWin) {
  OpenDiffScene(0);
  FindAll();
  h.Tap(shell.pauseButton->gameObject());
  ASSERT_TRUE(shell.pauseDialog->IsShown());
  h.Tap(shell.pauseReplayButton->gameObject());
  h.StepSeconds(4);
  EXPECT_FALSE(WinOpen());
  EXPECT_FALSE(shell.winDialog->IsShown());
  EXPECT_TRUE(level().discoveredIndexes().empty());
  EXPECT_FALSE(shell.starsManager->_paused);
}

// The game's screens, left alone, settle into frames that wait for nothing (the window loop then
// sleeps), or only for the garden's slow scenery, and still wake for what is due.
#include <cmath>
#include <optional>

#include "game/core/menus/top_canvas_manager.h"
#include "game/core/play/pause_dialog_manager.h"
#include "game/effects/scenery_pace.h"
#include "tests/game/activities/spot_difference/diff_scene_fixture.h"
#include "tests/game/core/menus/menus_fixture.h"

namespace {

std::optional<double> WaitAfterFrame(testing_support::SceneHarness& h) {
  return h.world().frames().WaitFrom(h.time());
}

class StillMenus : public menus_test::MenuTest {};

// The hills and clouds of the garden behind them are all that moves, at their own low rate.
TEST_F(StillMenus, TheTitlePageTheMenuAndTheLevelPagesWaitOnlyForTheScenery) {
  auto waitsForTheScenery = [&] {
    const std::optional<double> wait = WaitAfterFrame(h);
    return wait && std::abs(*wait - 1.0 / game::SCENERY_DRAW_RATE) < 1e-9;
  };
  h.StepSeconds(1);
  EXPECT_TRUE(waitsForTheScenery()) << "the title page";
  OpenMenu();
  EXPECT_EQ(WaitAfterFrame(h), 0.0) << "the top bar rolls in";
  h.StepSeconds(game::TopCanvasManager::ROLL_IN_SECONDS + 1);
  EXPECT_TRUE(waitsForTheScenery()) << "the menu";
  h.Tap(Tile(game::ActivityID::DIFF).gameObject());
  h.StepSeconds(2);
  EXPECT_TRUE(waitsForTheScenery()) << "the level pages";
}

class StillLevel : public diff_test::DiffSceneTest {};

TEST_F(StillLevel, ARunningTimerNeedsFramesAPausedLevelNone) {
  OpenDiffScene(0);
  h.StepSeconds(1);
  EXPECT_EQ(WaitAfterFrame(h), 0.0) << "the star bar drains";
  h.Tap(shell.pauseButton->gameObject());
  ASSERT_TRUE(shell.pauseDialog->IsShown());
  h.StepSeconds(2);
  EXPECT_EQ(WaitAfterFrame(h), std::nullopt);
}

TEST_F(StillLevel, AStillLevelWakesWhenTheHintIsDueAndThenPulsesEveryFrame) {
  OpenDiffScene(0);
  shell.starsManager->Pause();  // the bar stands: only the hint is left to wait for
  h.StepSeconds(1);
  const std::optional<double> wait = WaitAfterFrame(h);
  ASSERT_TRUE(wait.has_value());
  EXPECT_NEAR(*wait, game::DiffActivityManager::HINT_IDLE_SECONDS - 1, 0.05);
  h.StepSeconds(*wait + 0.1);
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(WaitAfterFrame(h), 0.0) << "a hint hand's pulse is no slow decoration";
}

}  // namespace

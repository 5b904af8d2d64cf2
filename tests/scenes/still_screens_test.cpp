// The game's screens, left alone, settle into frames that wait for nothing (the window loop then
// sleeps), or only for the garden's slow scenery, and still wake for what is due.
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>

#include "engine/core/random.h"
#include "engine/render/recording_renderer.h"
#include "engine/render/render_system.h"
#include "game/core/menus/top_canvas_manager.h"
#include "game/core/play/pause_dialog_manager.h"
#include "game/effects/scenery_pace.h"
#include "tests/game/activities/spot_difference/diff_scene_fixture.h"
#include "tests/game/core/menus/menus_fixture.h"
#include "tests/game/drawing/drawing_fixture.h"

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

// The star bar drains on every fixed step, but the window sleeps between the moments its drawn
// edge reaches the next pixel: the sleep is taken in fixed steps when it wakes.
TEST_F(StillLevel, ARunningTimerWakesOnlyWhenTheBarsDrawnWidthChangesAPausedLevelNever) {
  OpenDiffScene(0);
  h.StepSeconds(2);  // the level has come in; the hint is not due yet
  const engine::Image& bar = *shell.starsManager->fillImage;
  ASSERT_GT(bar.ScreenWidth(), 100.0f);
  const auto drawnEdge = [&] { return std::ceil(bar.fillAmount() * bar.ScreenWidth()); };
  for (int wake = 0; wake < 5; ++wake) {
    const std::optional<double> wait = WaitAfterFrame(h);
    ASSERT_TRUE(wait.has_value());
    EXPECT_GT(*wait, 2 * testing_support::SceneHarness::kFrame) << "not a frame every step";
    const double edge = drawnEdge();
    const auto slept = static_cast<float>(*wait);
    h.world().Step(slept, slept);  // the frame the sleeping window wakes for
    EXPECT_EQ(drawnEdge(), edge - 1) << "woken as the edge reaches the next pixel";
  }
  h.Tap(shell.pauseButton->gameObject());
  ASSERT_TRUE(shell.pauseDialog->IsShown());
  h.StepSeconds(2);
  EXPECT_EQ(WaitAfterFrame(h), std::nullopt);
}

// A window that is hidden or minimised draws nothing and waits for nothing but input; shown
// again, its first frame is drawn and presented.
TEST_F(StillLevel, AHiddenScreenDrawsNothingUntilItShowsAgain) {
  auto& render = h.world().Add(
      std::make_unique<engine::RenderSystem>(std::make_unique<engine::RecordingRenderer>()));
  render.SetSkipUnchangedFrames(true);
  const auto& recorder = dynamic_cast<const engine::RecordingRenderer&>(render.backend());
  OpenDiffScene(0);
  h.StepSeconds(1);
  engine::FrameSchedule& frames = h.world().frames();
  frames.SetScreenShown(false);
  const int presented = recorder.presentedFrames();
  h.StepSeconds(1);
  EXPECT_EQ(WaitAfterFrame(h), std::nullopt) << "the running timer wakes nothing";
  EXPECT_EQ(recorder.presentedFrames(), presented);
  EXPECT_GT(render.hiddenFrames(), 0);
  frames.SetScreenShown(true);
  h.StepFrames(1);
  EXPECT_EQ(recorder.presentedFrames(), presented + 1);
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

// What moves on a drawing screen after the input that set it going, and how long until it has
// surely come to rest.
class StillDrawing;
struct DrawingMotion {
  const char* name;
  std::function<void(StillDrawing&)> start;
  double settleSeconds;
  bool moves = true;  // false: a screen that only shows itself and stands
};
void PrintTo(const DrawingMotion& motion, std::ostream* out) {
  *out << motion.name;
}

// Each drawing screen with a renderer that, as the window's does, presents only frames that show
// something new. A frame that shows something new with no frame asked for before it is one the
// sleeping window would never have drawn: the motion would stand still on the screen.
class StillDrawing : public drawing_test::DrawingTest,
                     public ::testing::WithParamInterface<DrawingMotion> {
 protected:
  StillDrawing()
      : render(h.world().Add(std::make_unique<engine::RenderSystem>(
            std::make_unique<engine::RecordingRenderer>()))) {
    render.SetSkipUnchangedFrames(true);
  }

 public:
  // What the table's motions use to set themselves going.
  using DrawingTest::h;
  using DrawingTest::Named;
  using DrawingTest::Page;

 protected:
  struct Watched {
    int shown = 0;    // frames that showed something new
    int unasked = 0;  // of those, frames no earlier frame asked for
  };
  // Steps the frames of `seconds` with no input.
  Watched Watch(double seconds) {
    Watched w;
    for (double end = h.time() + seconds; h.time() < end;) {
      const std::optional<double> wait = WaitAfterFrame(h);
      const int skipped = render.skippedFrames();
      h.StepFrames(1);
      if (render.skippedFrames() != skipped) continue;
      ++w.shown;
      if (!wait || *wait > testing_support::SceneHarness::kFrame) ++w.unasked;
    }
    return w;
  }
  engine::RenderSystem& render;
};

TEST_P(StillDrawing, AMotionGetsEveryFrameItNeedsAndThenTheScreenWaitsForNothing) {
  h.world().random().Seed(20261224);
  h.StepSeconds(1);
  GetParam().start(*this);
  const Watched moving = Watch(3);
  if (GetParam().moves) EXPECT_GT(moving.shown, 10) << "it moves";
  EXPECT_EQ(moving.unasked, 0) << "frames the window would have slept through";
  h.StepSeconds(GetParam().settleSeconds, 0.1f);  // the window's frames may come at any pace
  EXPECT_EQ(WaitAfterFrame(h), std::nullopt) << "at rest";
  EXPECT_EQ(Watch(1).shown, 0);
}

void ChooseTool(StillDrawing& t, const char* tool) {
  t.h.Tap(t.Named(tool));
  t.h.StepFrames(2);
}
void WheelIn(StillDrawing& t, int frames) {
  t.h.input().MouseMoved(t.Page(320, 240));
  for (int i = 0; i < frames; ++i) {
    t.h.input().MouseWheel({0, 1});
    t.h.StepFrames(1);
  }
}

const DrawingMotion kDrawingMotions[] = {
    // A pencil stroke whose drips run on long after the finger has gone.
    {"PencilDrips", [](StillDrawing& t) { t.h.Drag(t.Page(100, 100), t.Page(500, 120), 30); }, 90},
    {"FillFading",
     [](StillDrawing& t) {
       ChooseTool(t, "fill");
       t.h.TapAt(t.Page(300, 200));  // the house's roof
     },
     5},
    {"WheelZoomEasing", [](StillDrawing& t) { WheelIn(t, 1); }, 10},
    {"HandFlickGliding",
     [](StillDrawing& t) {
       WheelIn(t, 10);
       t.h.StepSeconds(5);  // zoomed in, so the view has room to move
       ChooseTool(t, "hand");
       t.h.Drag(t.Page(200, 240), t.Page(300, 240), 3);
     },
     10},
    {"FirstPagePastItsSplash",
     [](StillDrawing& t) { t.h.LoadScene(scenes::kDrawingFirstPageScene); }, 3, false},
    {"AlbumOpening", [](StillDrawing& t) { t.h.LoadScene(scenes::kDrawingAlbumScene); }, 3},
    {"AlbumGlidingToAPage",
     [](StillDrawing& t) {
       t.h.LoadScene(scenes::kDrawingAlbumScene);
       t.h.StepSeconds(3);
       t.h.Tap(t.Named("NextButton"));
     },
     5},
};

INSTANTIATE_TEST_SUITE_P(DrawingScreens, StillDrawing, ::testing::ValuesIn(kDrawingMotions),
                         [](const ::testing::TestParamInfo<DrawingMotion>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

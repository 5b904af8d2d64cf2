/*
 * Checks how long the program may wait before the next frame: zero when something moves, a number
 * of seconds when something is due later, and nothing at all when no frame is needed. The first
 * tests drive the schedule directly. The fixture tests then step a whole world and ask, between
 * frames, what routines, tweens, pointers, particles and scene fades have asked for. A wrong
 * answer here means either a frozen picture or needless frames.
 */
#include "engine/core/frame_schedule.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/world.h"
#include "engine/render/particle_burst.h"
#include "engine/render/scene_fade.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;

TEST(FrameScheduleTest, WaitsUntilTheEarliestDueTimeOrNotAtAll) {
  struct Case {
    const char* what;
    bool frame;
    std::optional<double> dueA, dueB;
    std::optional<double> wait;  // from time 10
  };
  // The wait is the earliest due time minus 10, and not below zero: 14 and 11 give 1, while 9 has
  // passed and gives 0. A requested frame wins over any due time, so 30 is ignored in the second
  // case.
  const Case cases[] = {
      {"nothing pending", false, {}, {}, std::nullopt},
      {"something moves", true, 30.0, {}, 0.0},
      {"one due time", false, 12.5, {}, 2.5},
      {"the earlier of two", false, 14.0, 11.0, 1.0},
      {"a due time already passed", false, 9.0, {}, 0.0},
  };
  for (const Case& c : cases) {
    FrameSchedule s;
    // A new schedule already asks for its first frame, which would turn every expected wait into
    // 0.
    s.ClearRequests();
    if (c.frame) s.RequestFrame();
    if (c.dueA) s.WakeAt(*c.dueA);
    if (c.dueB) s.WakeAt(*c.dueB);
    EXPECT_EQ(s.WaitFrom(10), c.wait) << c.what;
  }
}

TEST(FrameScheduleTest, TheFirstFrameIsNeededAndRequestsLastOneFrame) {
  FrameSchedule s;
  EXPECT_EQ(s.WaitFrom(0), 0.0);
  EXPECT_TRUE(s.dirty());
  s.WakeAt(3);
  // Drops the due time as well as the frame request, otherwise the wait would be 3.
  s.ClearRequests();
  EXPECT_EQ(s.WaitFrom(0), std::nullopt);
  EXPECT_TRUE(s.dirty()) << "only presenting clears the dirty mark";
  s.ClearDirty();
  EXPECT_FALSE(s.dirty());
}

namespace {

struct Waiter : Component {
  bool woke = false;
  bool flag = false;
  Routine WaitSeconds(double s) {
    co_await Wait(s);
    woke = true;
  }
  Routine WaitFlag() {
    co_await WaitUntil([this] { return flag; });
    woke = true;
  }
};

struct Fixed : Component {
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

// A world whose frames say what they wait for: after each step, the game time until the next
// frame is needed (0: at once, none: nothing pending).
class IdleFramesTest : public ::testing::Test {
 protected:
  // Tweens are installed before the scene is loaded, and two frames are stepped so that whatever
  // loading and starting asked for is over. Each test then begins with nothing pending.
  IdleFramesTest() {
    InstallTweens(h.world());
    h.LoadScene("S", [this](World& w) {
      waiter = &w.CreateObject("waiter").AddComponent<Waiter>();
      other = &w.CreateObject("other");
    });
    h.StepFrames(2);
  }
  // Inside the fixture and its tests this name hides the engine's Wait that routines await, so
  // here Wait() means the time until the next frame.
  std::optional<double> Wait() { return h.world().frames().WaitFrom(h.time()); }

  SceneHarness h;
  Waiter* waiter = nullptr;
  GameObject* other = nullptr;
};

}  // namespace

TEST_F(IdleFramesTest, AStillSceneWaitsForNothing) {
  EXPECT_EQ(Wait(), std::nullopt);
  other->SetActive(false);  // showing or hiding is drawn in the next frame
  EXPECT_EQ(Wait(), 0.0);
  h.StepFrames(1);
  EXPECT_EQ(Wait(), std::nullopt);
}

TEST_F(IdleFramesTest, ARoutineWaitingSecondsIsDueWhenTheyHavePassed) {
  // Started between frames: the next frame is needed, and is the first to count.
  waiter->StartCoroutine(waiter->WaitSeconds(2));
  EXPECT_EQ(Wait(), 0.0);
  // 30 frames of 1/60 s count 0.5 s of the 2 s, which leaves 1.5.
  h.StepFrames(30);
  EXPECT_NEAR(*Wait(), 1.5, 1e-4);

  // Hidden, the routine stands still: it waits for nothing until shown again.
  waiter->gameObject().SetActive(false);
  h.StepFrames(1);
  EXPECT_EQ(Wait(), std::nullopt);
  waiter->gameObject().SetActive(true);
  EXPECT_EQ(Wait(), 0.0);
  h.StepFrames(1);
  EXPECT_NEAR(*Wait(), 1.5 - SceneHarness::kFrame, 1e-4) << "the hidden frame did not count";
  h.StepSeconds(1.5);
  EXPECT_TRUE(waiter->woke);
  EXPECT_EQ(Wait(), std::nullopt);
}

TEST_F(IdleFramesTest, ASleepCountsForRoutinesButTakesNoFixedSteps) {
  auto& fixed = other->AddComponent<Fixed>();
  waiter->StartCoroutine(waiter->WaitSeconds(3));
  h.StepFrames(1);
  const int stepsBefore = fixed.steps;
  // The window loop slept 3 s with nothing moving, then steps one frame of that length.
  h.world().Step(3.0f + SceneHarness::kFrame, 3.0f);
  EXPECT_TRUE(waiter->woke);
  // At 50 fixed steps per second of game time, 3 s would otherwise bring about 150 steps at once.
  // The slept time is passed to Step separately, so the routine can count it while the fixed steps
  // leave it out.
  EXPECT_LE(fixed.steps - stepsBefore, 1) << "no burst of catch-up fixed steps";
}

// A condition has no time at which it falls due, so the routine asks for every frame. The request
// ends once the routine has resumed.
TEST_F(IdleFramesTest, AConditionIsCheckedEveryFrameUntilItHolds) {
  waiter->StartCoroutine(waiter->WaitFlag());
  h.StepFrames(1);
  EXPECT_EQ(Wait(), 0.0);
  waiter->flag = true;
  h.StepFrames(1);
  EXPECT_TRUE(waiter->woke);
  EXPECT_EQ(Wait(), std::nullopt);
}

TEST_F(IdleFramesTest, ATweenNeedsFramesWhileItRunsButNotWhilePaused) {
  const TweenHandle move = Tween::Move(*other, {1, 0, 0}, 0.5f);
  h.StepFrames(1);
  EXPECT_EQ(Wait(), 0.0);
  Tween::Pause(move);
  h.StepFrames(1);
  EXPECT_EQ(Wait(), std::nullopt);
  Tween::Resume(move);
  h.StepFrames(1);
  EXPECT_EQ(Wait(), 0.0);
  // Two running frames have used about 0.033 s of the 0.5 s, so 0.6 s is enough to end the move.
  h.StepSeconds(0.6);
  EXPECT_EQ(Wait(), std::nullopt) << "an ended tween moves nothing";

  Tween::Move(*other, {2, 0, 0}, 0.5f).Delay(1);
  h.StepFrames(1);
  // Checked first because reading an empty optional below would be undefined.
  ASSERT_TRUE(Wait().has_value());
  EXPECT_NEAR(*Wait(), 1 - SceneHarness::kFrame, 1e-4) << "a delay is waited, not watched";
  // Sleeping for exactly the reported wait must bring the tween to its start, after which it needs
  // every frame.
  h.StepSeconds(*Wait());
  EXPECT_EQ(Wait(), 0.0);
}

TEST_F(IdleFramesTest, AHeldPointerNeedsEveryFrameUntilReleased) {
  h.PointerDown({100, 100});
  EXPECT_EQ(Wait(), 0.0);
  h.StepFrames(3);
  EXPECT_EQ(Wait(), 0.0);
  h.PointerUp({100, 100});
  // The release is taken in by this frame; after it nothing is held and the schedule is empty.
  h.StepFrames(1);
  EXPECT_EQ(Wait(), std::nullopt);
}

TEST_F(IdleFramesTest, ParticlesNeedFramesUntilTheLastOneIsGone) {
  auto& burst = other->AddComponent<ParticleBurst>();
  burst.lifetime = 0.2f;
  h.StepFrames(1);
  burst.Play();
  h.StepFrames(1);
  EXPECT_EQ(Wait(), 0.0);
  ASSERT_TRUE(h.RunUntil([&] { return !burst.isPlaying(); }, 1));
  // The request made in the last frame with particles must run out before the schedule is still.
  h.StepFrames(1);
  EXPECT_EQ(Wait(), std::nullopt);
}

TEST_F(IdleFramesTest, ASceneFadeNeedsEveryFrameUntilItHasLifted) {
  h.world().RegisterScene("Next", [](World& w) { w.CreateObject("next"); });
  SceneFade::Start(h.world(), "Next", Color::Black(), 4);
  int stillFrames = 0;
  // The limit of 60 frames keeps a fade that never lifts from hanging the test.
  for (int frame = 0; frame < 60 && SceneFade::IsFading(h.world()); ++frame) {
    h.StepFrames(1);
    // The fade is asked about again after the step, because the frame that ends it no longer needs
    // a successor.
    if (SceneFade::IsFading(h.world()) && Wait() != 0.0) ++stillFrames;
  }
  EXPECT_EQ(h.world().activeSceneName(), "Next");
  EXPECT_EQ(stillFrames, 0) << "no frame of the fade may wait";
  h.StepFrames(1);
  EXPECT_EQ(Wait(), std::nullopt);
}

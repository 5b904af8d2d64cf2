/*
 * Checks when routines resume, counted in exact frames of the simulated clock. The component's
 * routines note each step with the current frame number, and the tests compare those notes after
 * stepping a known number of frames. Pausing, stopping and destroying the owner are covered too.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;

namespace {

struct Timeline : Component {
  std::vector<std::pair<std::string, int>> marks;  // what happened, in which frame
  bool flag = false;
  void Mark(const char* what) { marks.emplace_back(what, Time::frameCount()); }

  Routine Waits() {
    Mark("start");
    co_await Wait(1.0);
    Mark("after 1 s");
    co_await NextFrame();
    Mark("next frame");
    co_await WaitUntil([this] { return flag; });
    Mark("flag");
  }
  Routine Child() {
    co_await Wait(0.5);
    Mark("child done");
  }
  // Awaiting the child hands control to it; the parent goes on when the child has finished, in the
  // same frame.
  Routine Parent() {
    co_await Child();
    Mark("parent resumed");
  }
  Routine AtEnd() {
    co_await EndOfFrame();
    Mark("end of frame");
  }
};

struct TimelineFixture : ::testing::Test {
  SceneHarness h;
  Timeline* t = nullptr;
  void SetUp() override {
    h.LoadScene("S", [&](World& w) { t = &w.CreateObject("t").AddComponent<Timeline>(); });
    // Makes the tests start in frame 1, so the expected frame numbers can be counted from there.
    h.StepFrames(1);  // frame 1
  }
  std::vector<std::pair<std::string, int>> Marks() { return t->marks; }
};

}  // namespace

TEST_F(TimelineFixture, WaitsEndOnTheExactFrameOfTheSimulatedClock) {
  t->StartCoroutine(t->Waits());  // runs to its first wait at once, in frame 1
  h.StepFrames(61);               // 60 frames of 1/60 s later: frame 61
  h.StepFrames(3);
  // The frames stepped so far are 1 + 61 + 3 = 65, so the condition is first found true in frame
  // 66.
  t->flag = true;
  h.StepFrames(1);
  EXPECT_EQ(Marks(), (std::vector<std::pair<std::string, int>>{
                         {"start", 1}, {"after 1 s", 61}, {"next frame", 62}, {"flag", 66}}));
}

TEST_F(TimelineFixture, AwaitedRoutineRunsInsideItsCaller) {
  t->StartCoroutine(t->Parent());
  // The child waits 0.5 s, or 30 frames, from frame 1 and so ends in frame 31.
  h.StepFrames(31);
  EXPECT_EQ(Marks(),
            (std::vector<std::pair<std::string, int>>{{"child done", 31}, {"parent resumed", 31}}));
}

TEST_F(TimelineFixture, HiddenOwnerSuspendsItsWaitsAndShownContinues) {
  t->StartCoroutine(t->Waits());
  h.StepFrames(30);  // half a second counted
  t->gameObject().SetActive(false);
  h.StepFrames(120);
  EXPECT_EQ(Marks().size(), 1u);
  t->gameObject().SetActive(true);
  // 30 frames counted before hiding and 30 after make the full second. The 120 hidden ones move
  // the end from frame 61 to 181.
  h.StepFrames(30);
  ASSERT_EQ(Marks().size(), 2u);
  EXPECT_EQ(Marks()[1], (std::pair<std::string, int>{"after 1 s", 181}));
}

TEST_F(TimelineFixture, StoppedAndDestroyedOwnersEndTheirRoutines) {
  RoutineHandle a = t->StartCoroutine(t->Waits());
  EXPECT_TRUE(h.world().routines().IsRunning(a));
  t->StopCoroutine(a);
  t->StartCoroutine(t->AtEnd());
  // Also lets the end-of-frame routine finish, so the final count of 0 covers one stopped, one
  // finished and one whose owner was destroyed.
  h.StepFrames(1);
  EXPECT_FALSE(h.world().routines().IsRunning(a));
  t->StartCoroutine(t->Waits());
  h.world().Destroy(t->gameObject());
  h.StepFrames(1);
  EXPECT_EQ(h.world().routines().Count(), 0u);
}

TEST_F(TimelineFixture, EndOfFrameRunsInTheSameFrame) {
  t->StartCoroutine(t->AtEnd());
  h.StepFrames(1);
  ASSERT_EQ(Marks().size(), 1u);
  EXPECT_EQ(Marks()[0], (std::pair<std::string, int>{"end of frame", 2}));
}

/*
 * Steps a star timer through its countdown and checks the bar, the stars left and the completion
 * callback. Reset sets the length in fixed steps and refills everything; each step then drains the
 * bar until it is empty or the timer is paused.
 */
#include "game/core/play/stars_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;

namespace {

// A star timer with its bar and three stars, as the play scene sets it up.
struct StarTimer : ::testing::Test {
  SceneHarness h;
  game::StarsManager* timer = nullptr;
  int completions = 0;

  void SetUp() override {
    h.LoadScene("Timer", [&](World& w) {
      GameObject& root = CreateUIObject(w, "Stars");
      timer = &root.AddComponent<game::StarsManager>();
      timer->fillImage = &CreateUIObject(w, "Bar", &root.transform()).AddComponent<Image>();
      for (auto& star : timer->stars)
        star = &CreateUIObject(w, "Star", &root.transform()).AddComponent<Image>();
    });
  }
  // Each frame lasts exactly one fixed step, so n frames give n timer steps and the tests can
  // count in steps.
  void Steps(int n) { h.StepFrames(n, h.world().clock().fixedDeltaTime); }
  float Bar() const { return timer->fillImage->fillAmount(); }
};

}  // namespace

TEST_F(StarTimer, StarsGoOutAtTheirShareOfTheSteps) {
  // With 10000 steps, 1 % is 100 steps, so the stars go at 2300, 6000 and 9900; the marks below
  // sit 10 steps either side of each.
  timer->Reset(10000, nullptr);
  EXPECT_EQ(timer->GetNumStarsLeft(), 3);
  // The third star goes at 23 % of the steps, the second at 60 %, the first at 99 %.
  struct Mark {
    int steps;
    int starsLeft;
  };
  int taken = 0;
  for (Mark m :
       {Mark{2290, 3}, Mark{2310, 2}, Mark{5990, 2}, Mark{6010, 1}, Mark{9890, 1}, Mark{9910, 0}}) {
    Steps(m.steps - taken);
    taken = m.steps;
    EXPECT_EQ(timer->GetNumStarsLeft(), m.starsLeft) << "after " << m.steps << " steps";
  }
  Steps(200);
  EXPECT_EQ(Bar(), 0.0f);
  EXPECT_EQ(timer->GetNumStarsLeft(), 0);
}

TEST_F(StarTimer, PausedTimerStandsStillAndResetRestartsFromFull) {
  timer->Reset(7000, nullptr);
  Steps(3000);
  timer->Pause();
  const float bar = Bar();
  const int stars = timer->GetNumStarsLeft();
  // Without the pause, 3000 + 5000 steps would overrun the 7000 and empty the bar.
  Steps(5000);
  EXPECT_EQ(Bar(), bar);
  EXPECT_EQ(timer->GetNumStarsLeft(), stars);
  timer->Reset(5000, nullptr);
  EXPECT_FALSE(timer->_paused);
  EXPECT_EQ(Bar(), 1.0f);
  EXPECT_EQ(timer->GetNumStarsLeft(), 3);
  Steps(1);
  EXPECT_LT(Bar(), 1.0f);
}

TEST_F(StarTimer, CompletionRunsOnEveryStepOnceEmptyOrPaused) {
  timer->Reset(100, [&] { ++completions; });
  Steps(90);
  EXPECT_EQ(completions, 0);
  Steps(20);  // the float bar may need a step more than 100 to reach exactly zero
  ASSERT_EQ(Bar(), 0.0f);
  // The exact step at which the bar emptied is uncertain, so only the growth from here is
  // compared: one call per step.
  const int before = completions;
  Steps(10);
  EXPECT_EQ(completions, before + 10);
  timer->Reset(100, [&] { ++completions; });
  timer->Pause();
  // The bar is still full here, so these three calls come from the pause alone.
  completions = 0;
  Steps(3);
  EXPECT_EQ(completions, 3);
}

// A length of zero is the edge case for working out a share per step: one step must leave an empty
// bar and no stars.
TEST_F(StarTimer, NoTimeAtAllEmptiesTheBarAtOnce) {
  timer->Reset(0, nullptr);
  Steps(1);
  EXPECT_EQ(Bar(), 0.0f);
  EXPECT_EQ(timer->GetNumStarsLeft(), 0);
}

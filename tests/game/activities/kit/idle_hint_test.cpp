#include "game/activities/kit/idle_hint.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/support/scene_harness.h"

namespace {

TEST(IdleHint, IsDueOnlyWhenArmedAndIdleLongerThanItsTime) {
  testing_support::SceneHarness h;
  h.LoadScene("Empty", [](engine::World&) {});
  game::IdleHint hint(4);
  EXPECT_FALSE(hint.Due(h.world())) << "a hint starts disarmed";
  hint.Arm(h.world());
  h.StepSeconds(3.9);
  EXPECT_FALSE(hint.Due(h.world()));
  hint.Touch(h.world());  // the child acts at 3.9 s: the wait starts again
  h.StepSeconds(3.9);
  EXPECT_FALSE(hint.Due(h.world()));
  h.StepSeconds(0.2);
  EXPECT_TRUE(hint.Due(h.world()));
  hint.Disarm();
  h.StepSeconds(10);
  EXPECT_FALSE(hint.Due(h.world()));
}

// A still screen sleeps until the hint is due: a waiting hint names its due time to the frame
// schedule, and one that is disarmed or already due names none (a due time in the past would
// keep the screen drawing at full rate).
TEST(IdleHint, TellsTheFrameScheduleWhenItWillBeDue) {
  testing_support::SceneHarness h;
  h.LoadScene("Empty", [](engine::World&) {});
  engine::FrameSchedule& frames = h.world().frames();
  game::IdleHint hint(4);
  auto dueTimeNamed = [&] {
    frames.ClearRequests();
    hint.Due(h.world());
    return frames.nextDue();
  };
  EXPECT_EQ(dueTimeNamed(), std::nullopt) << "disarmed";
  hint.Arm(h.world());
  const double armedAt = h.time();
  h.StepSeconds(1);
  ASSERT_TRUE(dueTimeNamed().has_value());
  EXPECT_DOUBLE_EQ(*dueTimeNamed(), armedAt + 4);
  h.StepSeconds(3.5);
  EXPECT_EQ(dueTimeNamed(), std::nullopt) << "already due";
}

}  // namespace

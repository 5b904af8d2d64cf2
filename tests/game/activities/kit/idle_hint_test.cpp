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

}  // namespace

// How the tests play sums: the level solver and the right moves on the deal on show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycast.h"
#include "game/activities/sums/sum_activit_manager.h"
#include "tests/support/level_play.h"
#include "tests/support/scene_harness.h"

namespace testing_support {
namespace {

// Sums: a tap on the answer that puts the two squares together, sum after sum.
void SolveSums(SceneHarness& h, game::SumActivitManager& manager) {
  while (manager.stagesLeft() > 0) {
    const int left = manager.stagesLeft();
    ASSERT_NE(manager.correctAnswer(), nullptr);
    h.Tap(*manager.correctAnswer());
    ASSERT_EQ(manager.stagesLeft(), left - 1) << "the right answer did not count";
    if (left > 1)
      ASSERT_TRUE(h.RunUntil([&] { return !manager.gamePaused(); }, 2)) << "no next sum";
  }
}

RightMoves Sums(SceneHarness& h) {
  RightMoves moves;
  const auto* manager = ShownNow<game::SumActivitManager>(h);
  if (manager && manager->stagesLeft() > 0) AddTap(h, moves, manager->correctAnswer());
  return moves;
}

const LevelPlayRegistration REGISTERED(
    LevelPlayOf<game::SumActivitManager, &SolveSums>(game::ActivityID::SUM, &Sums));

}  // namespace
}  // namespace testing_support

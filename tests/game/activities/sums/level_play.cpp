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
#include "game/activities/sums/sum_activity_manager.h"
#include "tests/support/level_play.h"
#include "tests/support/scene_harness.h"

namespace testing_support {
namespace {

// Sums: a tap on the answer that puts the two squares together, sum after sum.
void SolveSums(SceneHarness& h, game::SumActivityManager& manager) {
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
  const auto* manager = ShownNow<game::SumActivityManager>(h);
  if (manager && manager->stagesLeft() > 0) AddTap(h, moves, manager->correctAnswer());
  return moves;
}

// One wrong move on the level at index 1; the cue is watched around the point it returns.
engine::Vec2 WrongMove(SceneHarness& h) {
  auto* sums = h.world().FindObjectOfType<game::SumActivityManager>();
  for (const auto& answer : sums->answersPanel->children())
    if (answer.get() != sums->correctAnswer()) {
      h.Tap(*answer);
      return h.ScreenPointOf(*answer);
    }
  return engine::Vec2{};
}

// The right answer on show once the puzzle takes taps, and how far the level has come (it
// changes with every right answer), for the check that a quick second tap is ignored.
engine::GameObject* RightAnswer(SceneHarness& h) {
  return h.world().FindObjectOfType<game::SumActivityManager>()->correctAnswer();
}

int Progress(SceneHarness& h) {
  return h.world().FindObjectOfType<game::SumActivityManager>()->stagesLeft();
}

const LevelPlayRegistration REGISTERED(LevelPlayOf<game::SumActivityManager, &SolveSums>(
    game::ActivityID::SUM, &Sums, {1, &WrongMove}, {1, &RightAnswer, &Progress}));

}  // namespace
}  // namespace testing_support

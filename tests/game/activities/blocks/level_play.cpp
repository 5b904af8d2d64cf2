// How the tests play blocks: the level solver and the right moves on the deal on show.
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
#include "game/activities/blocks/blocks_activity_manager.h"
#include "tests/support/level_play.h"
#include "tests/support/scene_harness.h"

namespace testing_support {
namespace {

// Blocks: at each stage a tap on the answer that fills the gaps, then the wait for the next grid.
void SolveBlocks(SceneHarness& h, game::BlocksActivityManager& manager) {
  while (manager.stagesLeft() > 0) {
    const int left = manager.stagesLeft();
    const engine::GameObject* right = manager.correctSolution();
    ASSERT_NE(right, nullptr);
    h.Tap(*right->parent());  // the answer's slot
    ASSERT_EQ(manager.stagesLeft(), left - 1) << "the right answer did not count";
    if (left > 1)
      h.StepSeconds(game::BlocksActivityManager::NEXT_STAGE_SECONDS + SceneHarness::kFrame);
  }
}

RightMoves Blocks(SceneHarness& h) {
  RightMoves moves;
  const auto* manager = ShownNow<game::BlocksActivityManager>(h);
  const engine::GameObject* right = manager ? manager->correctSolution() : nullptr;
  if (right && manager->stagesLeft() > 0) AddTap(h, moves, right->parent());
  return moves;
}

// One wrong move on the level at index 1; the cue is watched around the point it returns.
engine::Vec2 WrongMove(SceneHarness& h) {
  auto* blocks = h.world().FindObjectOfType<game::BlocksActivityManager>();
  for (int i = 0; i < game::BlocksActivityManager::ANSWERS; ++i)
    if (blocks->Solution(i) != blocks->correctSolution()) {
      h.Tap(*blocks->Solution(i)->parent());
      return h.ScreenPointOf(*blocks->Solution(i));
    }
  return engine::Vec2{};
}

// The right answer on show once the puzzle takes taps, and how far the level has come (it
// changes with every right answer), for the check that a quick second tap is ignored.
engine::GameObject* RightAnswer(SceneHarness& h) {
  return h.world().FindObjectOfType<game::BlocksActivityManager>()->correctSolution()->parent();
}

int Progress(SceneHarness& h) {
  return h.world().FindObjectOfType<game::BlocksActivityManager>()->stagesLeft();
}

const LevelPlayRegistration REGISTERED(LevelPlayOf<game::BlocksActivityManager, &SolveBlocks>(
    game::ActivityID::BLOCKS, &Blocks, {1, &WrongMove}, {1, &RightAnswer, &Progress}));

}  // namespace
}  // namespace testing_support

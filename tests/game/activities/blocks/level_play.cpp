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

const LevelPlayRegistration REGISTERED(
    LevelPlayOf<game::BlocksActivityManager, &SolveBlocks>(game::ActivityID::BLOCKS, &Blocks));

}  // namespace
}  // namespace testing_support

// How the tests play spot the difference: the level solver and the right moves on the deal on show.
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
#include "game/activities/spot_difference/diff_activity_manager.h"
#include "game/activities/spot_difference/diff_canvas_manager.h"
#include "tests/support/level_play.h"
#include "tests/support/scene_harness.h"

namespace testing_support {
namespace {

// Spot the difference: one tap on each difference of the left picture.
void SolveDiff(SceneHarness& h) {
  auto* panel = ExpectShown<game::DiffCanvasManager>(h);
  game::DiffActivityManager* level = panel ? panel->activeManager() : nullptr;
  ASSERT_NE(level, nullptr);
  ASSERT_FALSE(level->leftDifferences.empty());
  const std::vector<engine::Ref<engine::GameObject>> spots = level->leftDifferences;
  for (const auto& spot : spots) {
    ASSERT_NE(spot.Get(), nullptr);
    h.Tap(*spot);
  }
}

// Each difference not found yet, on either picture.
RightMoves Diff(SceneHarness& h) {
  RightMoves moves;
  auto* panel = ShownNow<game::DiffCanvasManager>(h);
  const game::DiffActivityManager* level = panel ? panel->activeManager() : nullptr;
  if (!level) return moves;
  for (std::size_t i = 0; i < level->leftDifferences.size(); ++i) {
    const std::vector<int>& found = level->discoveredIndexes();
    if (std::count(found.begin(), found.end(), static_cast<int>(i)) > 0) continue;
    AddTap(h, moves, level->leftDifferences[i].Get());
    if (i < level->rightDifferences.size()) AddTap(h, moves, level->rightDifferences[i].Get());
  }
  return moves;
}

const LevelPlayRegistration REGISTERED({game::ActivityID::DIFF, &SolveDiff, &Diff});

}  // namespace
}  // namespace testing_support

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

// One wrong move on the level at index 0; the cue is watched around the point it returns.
engine::Vec2 WrongMove(SceneHarness& h) {
  game::DiffActivityManager* level =
      h.world().FindObjectOfType<game::DiffCanvasManager>()->activeManager();
  const engine::GameObject& picture = level->leftImage->gameObject();
  const engine::Rect r = engine::RectOf(picture)->rect();
  // A point of the picture that no difference covers.
  for (float y = 0.2f; y < 0.9f; y += 0.05f)
    for (float x = 0.2f; x < 0.9f; x += 0.05f) {
      const engine::Vec2 at =
          h.ScreenPointOf(picture) + engine::Vec2{(x - 0.5f) * r.width, (y - 0.5f) * r.height};
      const auto hits = engine::RaycastUi(h.world(), at);
      if (!hits.empty() && hits.front().gameObject.Get() == &picture) {
        h.TapAt(at);
        return at;
      }
    }
  ADD_FAILURE() << "no point of the picture is free of differences";
  return engine::Vec2{};
}

const LevelPlayRegistration REGISTERED(
    {game::ActivityID::DIFF, &SolveDiff, &Diff, {0, &WrongMove}});

}  // namespace
}  // namespace testing_support

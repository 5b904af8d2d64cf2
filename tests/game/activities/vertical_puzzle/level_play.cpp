// How the tests play the strip puzzle: the level solver and the right moves on the deal on show.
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
#include "game/activities/vertical_puzzle/puzzle_panel_manager.h"
#include "game/activities/vertical_puzzle/vertical_piece_handler.h"
#include "tests/support/level_play.h"
#include "tests/support/scene_harness.h"

namespace testing_support {
namespace {

// Vertical strip puzzle: slot by slot from the left, the strip that belongs there dragged onto
// it, once the strips it passed have slid aside.
void SolveVerticalPuzzle(SceneHarness& h, game::PuzzlePanelManager& row) {
  using Strip = game::VerticalPieceHandler;
  const auto find = [&](auto matches) -> Strip* {
    for (const auto& strip : row.pieces())
      if (strip && matches(*strip)) return strip.Get();
    return nullptr;
  };
  const int strips = static_cast<int>(row.pieces().size());
  ASSERT_GE(strips, 2);
  for (int slot = 0; slot < strips; ++slot) {
    Strip* mine = find([slot](const Strip& s) { return s.index == slot; });
    Strip* there = find([slot](const Strip& s) { return s.num == slot; });
    ASSERT_TRUE(mine && there);
    if (mine == there) continue;
    h.Drag(h.ScreenPointOf(mine->gameObject()), h.ScreenPointOf(there->gameObject()));
    h.StepSeconds(game::PuzzlePanelManager::SLIDE_SECONDS + SceneHarness::kFrame);
    ASSERT_EQ(mine->num, slot) << "the strip of slot " << slot << " did not land there";
  }
}

// A strip out of its slot onto the strip standing in that slot now.
RightMoves VerticalPuzzle(SceneHarness& h) {
  RightMoves moves;
  const auto* row = ShownNow<game::PuzzlePanelManager>(h);
  if (!row) return moves;
  for (const auto& mine : row->pieces())
    for (const auto& there : row->pieces())
      if (mine && there && mine != there && there->num == mine->index)
        AddDrag(h, moves, &mine->gameObject(), &there->gameObject());
  return moves;
}

// One wrong move on the level at index 0; the cue is watched around the point it returns.
engine::Vec2 WrongMove(SceneHarness& h) {
  for (const auto& strip : h.world().FindObjectOfType<game::PuzzlePanelManager>()->pieces())
    if (strip && strip->num != strip->index) {
      const engine::Vec2 at = h.ScreenPointOf(strip->gameObject());
      h.Drag(at, at + engine::Vec2{6, -30}, 6);  // back into its own, wrong, slot
      return at;
    }
  return engine::Vec2{};
}

const LevelPlayRegistration REGISTERED(LevelPlayOf<game::PuzzlePanelManager, &SolveVerticalPuzzle>(
    game::ActivityID::VERTICAL_PUZZLE, &VerticalPuzzle, {0, &WrongMove}));

}  // namespace
}  // namespace testing_support

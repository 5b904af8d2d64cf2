// How the tests play the square puzzle: the level solver and the right moves on the deal on show.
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
#include "game/activities/square_puzzle/cell_handler.h"
#include "game/activities/square_puzzle/choice_image_handler.h"
#include "game/activities/square_puzzle/square_puzzle_manager.h"
#include "tests/support/level_play.h"
#include "tests/support/scene_harness.h"

namespace testing_support {
namespace {

// Square puzzle: each piece of the tray dragged onto its own cell.
void SolveSquarePuzzle(SceneHarness& h, game::SquarePuzzleManager& manager) {
  const std::vector<game::ChoiceImageHandler*> slots = manager.Slots();
  const std::vector<game::CellHandler*> cells = manager.Cells();
  ASSERT_FALSE(slots.empty());
  ASSERT_EQ(slots.size(), cells.size());
  for (game::ChoiceImageHandler* slot : slots) {
    ASSERT_NE(slot, nullptr);
    const game::CellHandler* cell = cells[static_cast<std::size_t>(slot->index)];
    h.Drag(h.ScreenPointOf(slot->gameObject()), h.ScreenPointOf(cell->gameObject()));
    ASSERT_FALSE(slot->gameObject().activeSelf()) << "piece " << slot->index << " was not taken";
  }
}

// A piece still in the tray onto its own cell.
RightMoves SquarePuzzle(SceneHarness& h) {
  RightMoves moves;
  const auto* manager = ShownNow<game::SquarePuzzleManager>(h);
  if (!manager) return moves;
  const std::vector<game::CellHandler*> cells = manager->Cells();
  for (const game::ChoiceImageHandler* slot : manager->Slots())
    for (const game::CellHandler* cell : cells)
      if (slot && cell && cell->index == slot->index)
        AddDrag(h, moves, &slot->gameObject(), &cell->gameObject());
  return moves;
}

// One wrong move on the level at index 0; the cue is watched around the point it returns.
engine::Vec2 WrongMove(SceneHarness& h) {
  return DropAside(
      h, h.world().FindObjectOfType<game::SquarePuzzleManager>()->Slots().front()->gameObject());
}

const LevelPlayRegistration REGISTERED(LevelPlayOf<game::SquarePuzzleManager, &SolveSquarePuzzle>(
    game::ActivityID::SQUARE_PUZZLE, &SquarePuzzle, {0, &WrongMove}));

}  // namespace
}  // namespace testing_support

// How the tests play the number maze: the level solver and the right moves on the deal on show.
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
#include "game/activities/number_maze/math_maze_manager.h"
#include "game/activities/number_maze/maze_number.h"
#include "tests/support/level_play.h"
#include "tests/support/scene_harness.h"

namespace testing_support {
namespace {

// Number maze: once the maze is laid out, the path's numbers in counting order, each after the
// character has walked to the one before.
void SolveMathMaze(SceneHarness& h, game::MathMazeManager& manager) {
  ASSERT_TRUE(h.RunUntil([&] { return manager.goal() != nullptr; }, 2)) << "the maze is built";
  const auto pathTile = [&](int number) -> game::MazeNumber* {
    for (const auto& child : manager.mazePanel->children())
      if (auto* tile = child->GetComponent<game::MazeNumber>();
          tile && tile->IsPartOfMaze() && tile->GetNumber() == number)
        return tile;
    return nullptr;
  };
  for (int n = manager.grid().firstNumber; n <= manager.grid().lastNumber; ++n) {
    game::MazeNumber* tile = pathTile(n);
    ASSERT_NE(tile, nullptr) << "no tile " << n << " on the path";
    h.Tap(tile->gameObject());
    ASSERT_EQ(manager.lastNumberClicked(), n) << "the tap on " << n << " did not count";
    h.StepSeconds(game::MathMazeManager::WALK_SECONDS + SceneHarness::kFrame);
  }
}

// The path's tile after the last one tapped.
RightMoves MathMaze(SceneHarness& h) {
  RightMoves moves;
  const auto* manager = ShownNow<game::MathMazeManager>(h);
  if (!manager || !manager->mazePanel) return moves;
  for (const auto& child : manager->mazePanel->children())
    if (const auto* tile = child->GetComponent<game::MazeNumber>();
        tile && tile->IsPartOfMaze() && tile->GetNumber() == manager->lastNumberClicked() + 1)
      AddTap(h, moves, child.get());
  return moves;
}

// One wrong move on the level at index 0; the cue is watched around the point it returns.
engine::Vec2 WrongMove(SceneHarness& h) {
  auto* maze = h.world().FindObjectOfType<game::MathMazeManager>();
  EXPECT_TRUE(h.RunUntil([&] { return maze->goal() != nullptr; }, 2));
  for (const auto& child : maze->mazePanel->children())
    if (auto* tile = child->GetComponent<game::MazeNumber>();
        tile && tile->GetNumber() != maze->grid().firstNumber) {
      h.Tap(tile->gameObject());
      return h.ScreenPointOf(tile->gameObject());
    }
  return engine::Vec2{};
}

// The right answer on show once the puzzle takes taps, and how far the level has come (it
// changes with every right answer), for the check that a quick second tap is ignored.
engine::GameObject* RightAnswer(SceneHarness& h) {
  auto* maze = h.world().FindObjectOfType<game::MathMazeManager>();
  if (!h.RunUntil([&] { return maze->goal() != nullptr; }, 2)) return nullptr;
  for (const auto& child : maze->mazePanel->children())
    if (auto* tile = child->GetComponent<game::MazeNumber>();
        tile && tile->IsPartOfMaze() && tile->GetNumber() == maze->lastNumberClicked() + 1)
      return child.get();
  return nullptr;
}

int Progress(SceneHarness& h) {
  return h.world().FindObjectOfType<game::MathMazeManager>()->lastNumberClicked();
}

const LevelPlayRegistration REGISTERED(LevelPlayOf<game::MathMazeManager, &SolveMathMaze>(
    game::ActivityID::MATH_MAZE, &MathMaze, {0, &WrongMove}, {0, &RightAnswer, &Progress}));

}  // namespace
}  // namespace testing_support

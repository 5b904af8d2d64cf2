// How the tests play cube faces: the level solver and the right moves on the deal on show.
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
#include "game/activities/cube/cube_activity_manager.h"
#include "game/activities/cube/cube_solution_image_handler.h"
#include "tests/support/level_play.h"
#include "tests/support/scene_harness.h"

namespace testing_support {
namespace {

// Cube faces: each tile's piece dropped on its own face.
void SolveCube(SceneHarness& h, game::CubeActivityManager& manager) {
  const std::vector<game::CubeSolutionImageHandler*> pieces = manager.Pieces();
  ASSERT_EQ(pieces.size(), 3u);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const engine::Image* face = manager.FaceImage(pieces[i]->face);
    ASSERT_NE(face, nullptr);
    h.Drag(h.ScreenPointOf(pieces[i]->gameObject()), h.ScreenPointOf(face->gameObject()), 12);
    ASSERT_FALSE(pieces[i]->gameObject().activeSelf()) << "piece " << i << " did not fit";
  }
}

// A piece still on its tile onto its own face.
RightMoves Cube(SceneHarness& h) {
  RightMoves moves;
  const auto* manager = ShownNow<game::CubeActivityManager>(h);
  if (!manager) return moves;
  for (const game::CubeSolutionImageHandler* piece : manager->Pieces())
    if (const engine::Image* face = manager->FaceImage(piece->face))
      AddDrag(h, moves, &piece->gameObject(), &face->gameObject());
  return moves;
}

// One wrong move on the level at index 0; the cue is watched around the point it returns.
engine::Vec2 WrongMove(SceneHarness& h) {
  auto* cube = h.world().FindObjectOfType<game::CubeActivityManager>();
  game::CubeSolutionImageHandler* piece = cube->Pieces().front();
  const engine::Vec2 home = h.ScreenPointOf(piece->gameObject());
  for (const game::CubeSolutionImageHandler* other : cube->Pieces())
    if (other->face != piece->face) {
      h.Drag(home, h.ScreenPointOf(cube->FaceImage(other->face)->gameObject()), 12);
      break;
    }
  return home;
}

const LevelPlayRegistration REGISTERED(LevelPlayOf<game::CubeActivityManager, &SolveCube>(
    game::ActivityID::CUBE, &Cube, {0, &WrongMove}));

}  // namespace
}  // namespace testing_support

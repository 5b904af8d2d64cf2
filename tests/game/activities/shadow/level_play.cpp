// How the tests play shadow match: the level solver and the right moves on the deal on show.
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
#include "game/activities/shadow/shadow_activity_manager.h"
#include "game/activities/shadow/shadow_pieces.h"
#include "tests/support/level_play.h"
#include "tests/support/scene_harness.h"

namespace testing_support {
namespace {

// Shadow match: each stage's pictures dragged onto their shadows, stage after stage.
void SolveShadow(SceneHarness& h, game::ShadowActivityManager& manager) {
  for (int stage = 0; stage < 3 && !manager.Won(); ++stage) {
    // Where to drag from and to, read before the last match deals the next stage.
    std::vector<std::pair<engine::Vec2, engine::Vec2>> moves;
    const std::vector<game::ShadowActivityImage*> shadows = manager.Shadows();
    for (const game::ShadowImageData* picture : manager.Pictures()) {
      const auto shadow = std::find_if(shadows.begin(), shadows.end(),
                                       [&](const auto* s) { return s->index == picture->index; });
      ASSERT_NE(shadow, shadows.end()) << "picture " << picture->index << " has no shadow";
      moves.emplace_back(h.ScreenPointOf(picture->gameObject()),
                         h.ScreenPointOf((*shadow)->gameObject()));
    }
    ASSERT_FALSE(moves.empty());
    for (const auto& [from, to] : moves) h.Drag(from, to, 12);
    ASSERT_TRUE(manager.Won() || manager.currStageInLevel() == stage + 1)
        << "stage " << stage << " was not solved";
  }
  ASSERT_TRUE(manager.Won());
}

// A picture not matched yet onto its own shadow.
RightMoves Shadow(SceneHarness& h) {
  RightMoves moves;
  const auto* manager = ShownNow<game::ShadowActivityManager>(h);
  if (!manager) return moves;
  const std::vector<game::ShadowActivityImage*> shadows = manager->Shadows();
  for (const game::ShadowImageData* picture : manager->Pictures())
    for (const game::ShadowActivityImage* shadow : shadows)
      if (!picture->matched && shadow->index == picture->index)
        AddDrag(h, moves, &picture->gameObject(), &shadow->gameObject());
  return moves;
}

// One wrong move on the level at index 0; the cue is watched around the point it returns.
engine::Vec2 WrongMove(SceneHarness& h) {
  return DropAside(
      h,
      h.world().FindObjectOfType<game::ShadowActivityManager>()->Pictures().front()->gameObject());
}

const LevelPlayRegistration REGISTERED(LevelPlayOf<game::ShadowActivityManager, &SolveShadow>(
    game::ActivityID::SHADOW, &Shadow, {0, &WrongMove}));

}  // namespace
}  // namespace testing_support

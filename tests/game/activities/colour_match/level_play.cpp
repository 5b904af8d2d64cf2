// How the tests play colour match: the level solver and the right moves on the deal on show.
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
#include "game/activities/colour_match/match_color_activity.h"
#include "tests/support/level_play.h"
#include "tests/support/scene_harness.h"

namespace testing_support {
namespace {

// Colour match: each bottom picture dragged onto its partner in the top row.
void SolveColourMatch(SceneHarness& h, game::MatchColorActivity& manager) {
  ASSERT_TRUE(manager.bottomPanel && manager.topPanel);
  const auto named = [](const engine::GameObject& row, const std::string& name) {
    for (const auto& child : row.children())
      if (child->name == name) return child.get();
    return static_cast<engine::GameObject*>(nullptr);
  };
  std::vector<std::string> names;
  for (const auto& child : manager.bottomPanel->children()) names.push_back(child->name);
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    engine::GameObject* piece = named(*manager.bottomPanel, name);
    engine::GameObject* partner = named(*manager.topPanel, name);
    ASSERT_TRUE(piece && partner) << "pair " << name << " is not in both rows";
    h.DragObject(*piece, h.ScreenPointOf(*partner), 12);
    ASSERT_EQ(named(*manager.bottomPanel, name), nullptr) << "pair " << name << " did not meet";
  }
}

// A bottom picture onto its partner of the same name in the top row.
RightMoves ColourMatch(SceneHarness& h) {
  RightMoves moves;
  const auto* manager = ShownNow<game::MatchColorActivity>(h);
  if (!manager || !manager->bottomPanel || !manager->topPanel) return moves;
  for (const auto& piece : manager->bottomPanel->children())
    for (const auto& partner : manager->topPanel->children())
      if (partner->name == piece->name) AddDrag(h, moves, piece.get(), partner.get());
  return moves;
}

// One wrong move on the level at index 0; the cue is watched around the point it returns.
engine::Vec2 WrongMove(SceneHarness& h) {
  const auto* match = h.world().FindObjectOfType<game::MatchColorActivity>();
  return DropAside(h, *match->bottomPanel->children().front());
}

const LevelPlayRegistration REGISTERED(LevelPlayOf<game::MatchColorActivity, &SolveColourMatch>(
    game::ActivityID::MATCH, &ColourMatch, {0, &WrongMove}));

}  // namespace
}  // namespace testing_support

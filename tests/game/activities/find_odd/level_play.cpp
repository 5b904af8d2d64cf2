// How the tests play find the odd one: the level solver and the right moves on the deal on show.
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
#include "game/activities/find_odd/image_data.h"
#include "game/activities/find_odd/play_panel_manager.h"
#include "tests/support/level_play.h"
#include "tests/support/scene_harness.h"

namespace testing_support {
namespace {

// Find the odd one: a tap on the odd picture of each group, once the group is on show.
void SolveFindOdd(SceneHarness& h, game::PlayPanelManager& panel) {
  ASSERT_GT(panel.numPuzzleInLevel(), 0);
  while (panel.currPuzzleInLevel() < panel.numPuzzleInLevel()) {
    ASSERT_TRUE(h.RunUntil([&] { return !panel.gamePaused() && !panel.Images().empty(); }, 3))
        << "group " << panel.currPuzzleInLevel() << " never came";
    const std::vector<game::ImageData*> images = panel.Images();
    const auto odd = std::find_if(images.begin(), images.end(), [](auto* i) { return i->isOdd; });
    ASSERT_NE(odd, images.end()) << "a group without its odd picture";
    const int solved = panel.currPuzzleInLevel();
    h.Tap((*odd)->gameObject());
    ASSERT_TRUE(panel.gamePaused()) << "the tap on the odd picture did not count";
    ASSERT_TRUE(h.RunUntil([&] { return panel.currPuzzleInLevel() > solved; }, 1));
  }
}

RightMoves FindOdd(SceneHarness& h) {
  RightMoves moves;
  const auto* panel = ShownNow<game::PlayPanelManager>(h);
  if (!panel || panel->gamePaused()) return moves;
  for (const game::ImageData* image : panel->Images())
    if (image->isOdd) AddTap(h, moves, &image->gameObject());
  return moves;
}

// One wrong move on the level at index 1; the cue is watched around the point it returns.
engine::Vec2 WrongMove(SceneHarness& h) {
  for (game::ImageData* image : h.world().FindObjectOfType<game::PlayPanelManager>()->Images())
    if (!image->isOdd) {
      h.Tap(image->gameObject());
      return h.ScreenPointOf(image->gameObject());
    }
  return engine::Vec2{};
}

// The right answer on show once the puzzle takes taps, and how far the level has come (it
// changes with every right answer), for the check that a quick second tap is ignored.
engine::GameObject* RightAnswer(SceneHarness& h) {
  for (game::ImageData* image : h.world().FindObjectOfType<game::PlayPanelManager>()->Images())
    if (image->isOdd) return &image->gameObject();
  return nullptr;
}

int Progress(SceneHarness& h) {
  const auto* panel = h.world().FindObjectOfType<game::PlayPanelManager>();
  return 2 * panel->currPuzzleInLevel() + (panel->gamePaused() ? 1 : 0);
}

const LevelPlayRegistration REGISTERED(LevelPlayOf<game::PlayPanelManager, &SolveFindOdd>(
    game::ActivityID::FIND_ODD, &FindOdd, {1, &WrongMove}, {1, &RightAnswer, &Progress}));

}  // namespace
}  // namespace testing_support

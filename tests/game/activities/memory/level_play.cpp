// How the tests play memory cards: the level solver and the right moves on the deal on show.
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
#include "game/activities/memory/memory_card_handler.h"
#include "game/activities/memory/memory_game_manager.h"
#include "tests/support/level_play.h"
#include "tests/support/scene_harness.h"

namespace testing_support {
namespace {

// Memory: each pair in turn, the second card once the first has turned up.
void SolveMemory(SceneHarness& h, game::MemoryGameManager& manager) {
  using Card = game::MemoryCardHandler;
  ASSERT_NE(manager.currGamePanel(), nullptr);
  std::vector<Card*> cards;
  for (const auto& child : manager.currGamePanel()->children())
    if (auto* card = child->GetComponent<Card>()) cards.push_back(card);
  ASSERT_FALSE(cards.empty());
  ASSERT_EQ(cards.size() % 2, 0u);
  for (int pair = 0; pair < static_cast<int>(cards.size()) / 2; ++pair) {
    std::vector<Card*> twins;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(twins),
                 [pair](const Card* c) { return c->name == pair; });
    ASSERT_EQ(twins.size(), 2u) << "pair " << pair;
    h.Tap(twins[0]->gameObject());
    h.StepSeconds(2 * Card::FLIP_TIME + SceneHarness::kFrame);
    h.Tap(twins[1]->gameObject());
    ASSERT_EQ(manager.currPairsFound(), pair + 1) << "pair " << pair << " was not found";
    h.StepSeconds(game::MemoryGameManager::SHRINK_TIME + SceneHarness::kFrame);
  }
}

// Any card not yet matched: a first card of a turn is never wrong.
RightMoves Memory(SceneHarness& h) {
  RightMoves moves;
  const auto* manager = ShownNow<game::MemoryGameManager>(h);
  if (!manager || !manager->currGamePanel()) return moves;
  for (const auto& child : manager->currGamePanel()->children())
    if (child->GetComponent<game::MemoryCardHandler>()) AddTap(h, moves, child.get());
  return moves;
}

// One wrong move on the level at index 0; the cue is watched around the point it returns.
engine::Vec2 WrongMove(SceneHarness& h) {
  std::vector<game::MemoryCardHandler*> cards;
  for (const auto& child :
       h.world().FindObjectOfType<game::MemoryGameManager>()->currGamePanel()->children())
    if (auto* card = child->GetComponent<game::MemoryCardHandler>()) cards.push_back(card);
  const auto of = [&](int pair) {
    return *std::find_if(cards.begin(), cards.end(), [&](auto* c) { return c->name == pair; });
  };
  h.Tap(of(0)->gameObject());
  h.StepSeconds(2 * game::MemoryCardHandler::FLIP_TIME + SceneHarness::kFrame);
  h.Tap(of(1)->gameObject());
  h.StepSeconds(game::MemoryGameManager::WRONG_PAIR_WOBBLE_AFTER);  // the second card is up
  return h.ScreenPointOf(of(1)->gameObject());
}

const LevelPlayRegistration REGISTERED(LevelPlayOf<game::MemoryGameManager, &SolveMemory>(
    game::ActivityID::MEMORY, &Memory, {0, &WrongMove}));

}  // namespace
}  // namespace testing_support

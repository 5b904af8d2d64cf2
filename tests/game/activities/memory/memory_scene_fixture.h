#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "game/activities/memory/memory_card_handler.h"
#include "game/activities/memory/memory_game_manager.h"
#include "game/activities/memory/memory_panel.h"
#include "game/core/play/stars_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "tests/game/core/play/play_shell_fixture.h"

namespace memory_test {

using Card = game::MemoryCardHandler;

/// The play scene with the memory panel as the only activity, reached the way the menus reach
/// it, with its cards at hand. Cards are tapped through the real event system.
class MemoryScene : public play_test::PlayShellTest {
 protected:
  static constexpr game::ActivityID MEMORY = game::ActivityID::MEMORY;
  static constexpr double kFrame = testing_support::SceneHarness::kFrame;

  void OpenMemory(int level, std::uint64_t seed = 7) {
    h.world().random().Seed(seed);
    PickActivity(MEMORY, level, false);
    LoadPanelScene(MEMORY, &game::BuildMemoryPanel, [this](engine::GameObject& panel) {
      manager = panel.GetComponent<game::MemoryGameManager>();
    });
    // The play manager shows the panel as it starts; the panel's manager starts after it,
    // in the same frame or the next.
    h.StepFrames(2);
  }

  int Level() { return data().GetActivityData(MEMORY).currentLevel; }

  /// The cards of the layout in use.
  std::vector<Card*> Cards() const {
    std::vector<Card*> cards;
    if (engine::GameObject* panel = manager->currGamePanel())
      for (const auto& child : panel->children()) cards.push_back(child->GetComponent<Card>());
    return cards;
  }
  /// The two cards of the pair.
  std::vector<Card*> PairCards(int pair) const {
    std::vector<Card*> cards = Cards();
    std::erase_if(cards, [pair](const Card* c) { return c->name != pair; });
    return cards;
  }
  /// A card of another pair than `card`'s.
  Card* OtherThan(const Card* card) const {
    for (Card* c : Cards())
      if (c->name != card->name) return c;
    return nullptr;
  }

  void Tap(const Card* card) { h.Tap(card->gameObject()); }
  void Tap(const engine::Ref<engine::Button>& button) { h.Tap(button->gameObject()); }
  /// Taps the card and waits until its turn is over.
  void TurnUp(const Card* card) {
    Tap(card);
    h.StepSeconds(2 * Card::FLIP_TIME + kFrame);
  }
  /// Finds every pair of the level, one after the other.
  void FindAllPairs() {
    const int pairs = static_cast<int>(Cards().size()) / 2;
    for (int pair = 0; pair < pairs; ++pair) {
      const std::vector<Card*> cards = PairCards(pair);
      TurnUp(cards[0]);
      Tap(cards[1]);
      h.StepSeconds(game::MemoryGameManager::SHRINK_TIME + kFrame);
    }
  }
  bool WinOpen() const { return shell.winDialog->gameObject().activeSelf(); }
  static bool FaceDownAndWhole(const Card* c) {
    const engine::Transform& t = c->transform();
    return !c->IsFaceUp() && c->gameObject().transform().childCount() >= 2 &&
           t.GetChild(0).gameObject().activeSelf() && t.localScale == engine::Vec3{1, 1, 1} &&
           t.localEulerAngles == engine::Vec3{0, 0, 0};
  }

  game::MemoryGameManager* manager = nullptr;
};

}  // namespace memory_test

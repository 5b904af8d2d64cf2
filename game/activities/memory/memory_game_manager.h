#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/activities/kit/activity_manager.h"
#include "game/activities/kit/feedback_bursts.h"
#include "game/activities/memory/memory_card_handler.h"
#include "game/activities/memory/memory_turns.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// Runs a level of the memory cards: deals the pairs face down onto the layout of the level,
/// follows each try of two cards, shrinks found pairs away, turns wrong pairs back after a
/// second and opens the win dialog once every pair is found.
class MemoryGameManager : public ActivityManager {
 public:
  MemoryGameManager() : ActivityManager(ActivityID::MEMORY) {}

  /// Folder of the card pictures: the colour-match activity's picture sets.
  static constexpr float SHRINK_TIME = 0.5f;      // a found pair shrinking away
  static constexpr double WRONG_PAIR_TIME = 1.0;  // a wrong pair stays up this long
  /// A wrong pair wobbles once its second card has turned up.
  static constexpr double WRONG_PAIR_WOBBLE_AFTER = 2 * MemoryCardHandler::FLIP_TIME;
  static constexpr float WIN_DIALOG_DELAY = 1.0f;  // from the last pair gone to the dialog

  // Set in the scene.
  /// The layouts for 2, 3 and 4 pairs; their children are the cards.
  engine::Ref<engine::GameObject> gamePanel4, gamePanel6, gamePanel8;
  /// A like burst on a found pair, the dislike burst on a wrong one.
  FeedbackBursts bursts;

  void BuildLevel() override { SetNextLevel(); }

  /// Two cards are up: clicks wait until the try is over.
  bool IsFull() const { return _turns.IsFull(); }
  /// A card reports its click before it turns; false when the card must not turn.
  bool OnCardClicked(MemoryCardHandler& card);
  /// Builds the level `currentLevel` of the record: a fresh deal on the layout of the level.
  void SetNextLevel();
  /// Gives child `index` of the layout in use its picture (a resource path) and
  /// pair id, face down and at full size.
  void SetCard(int index, const std::string& imagePath, int name);
  /// Once a found pair has shrunk away: the next try, or the win.
  void CheckGameFinished();

  engine::GameObject* currGamePanel() const { return _currGamePanel.Get(); }
  /// The cards up in the current try, in click order.
  std::vector<MemoryCardHandler*> currFlippedCards() const;
  int currPairsFound() const { return _turns.PairsFound(); }

 private:
  MemoryCardHandler* CardAt(int index) const;
  /// The wrong pair stays up a moment, then both cards turn back.
  engine::Routine FlipAll();
  void Shrink(MemoryCardHandler& card, bool last);

  engine::Ref<engine::GameObject> _currGamePanel;
  MemoryTurns _turns{0};
  engine::RoutineHandle _flipAll;
};

}  // namespace game

#include "game/activities/memory/memory_game_manager.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/activities/kit/wrong_move_cue.h"
#include "game/activities/memory/memory_card_handler.h"
#include "game/activities/memory/memory_deal.h"
#include "game/activities/memory/memory_layout.h"
#include "game/core/sound/sounds_player.h"

namespace game {

MemoryCardHandler* MemoryGameManager::CardAt(int index) const {
  const engine::GameObject* panel = _currGamePanel.Get();
  if (!panel || index < 0 || index >= panel->transform().childCount()) return nullptr;
  return panel->transform().GetChild(index).gameObject().GetComponent<MemoryCardHandler>();
}

std::vector<MemoryCardHandler*> MemoryGameManager::currFlippedCards() const {
  std::vector<MemoryCardHandler*> cards;
  for (int index : _turns.CardsUp())
    if (MemoryCardHandler* card = CardAt(index)) cards.push_back(card);
  return cards;
}

void MemoryGameManager::SetNextLevel() {
  // A wrong pair of the level before must not turn cards of the new deal.
  StopCoroutine(_flipAll);
  const int level = Level();
  const int pairs = MemoryPairsForLevel(level);
  _turns = MemoryTurns(pairs);
  const std::vector<std::string> names = TakeMemoryPictures(world(), level);

  const int cards = MemoryCardsForLevel(level);
  _currGamePanel = nullptr;
  for (const auto& [panel, size] : {std::pair{gamePanel4, 4}, {gamePanel6, 6}, {gamePanel8, 8}}) {
    if (!panel) continue;
    panel->SetActive(size == cards);
    if (size == cards) _currGamePanel = panel;
  }
  engine::GameObject* panel = _currGamePanel.Get();
  if (!panel) return;

  const std::vector<int> deal =
      DealMemoryPairs(world().random(), pairs, panel->transform().childCount());
  for (std::size_t card = 0; card < deal.size(); ++card) {
    const int pair = deal[card];
    if (pair != NO_PAIR && pair < static_cast<int>(names.size())) {
      SetCard(static_cast<int>(card), names[static_cast<std::size_t>(pair)], pair);
    } else if (MemoryCardHandler* spare = CardAt(static_cast<int>(card))) {
      // A layout with more cards than the level has pairs for: the spare stays out of play.
      spare->ResetPose();
      spare->name = NO_PAIR;
      spare->Vanish();
    }
  }
}

void MemoryGameManager::SetCard(int index, const std::string& imagePath, int name) {
  MemoryCardHandler* card = CardAt(index);
  if (!card) return;
  card->name = name;
  card->memoryGameManager = this;
  card->ResetPose();
  card->Set(imagePath);
}

bool MemoryGameManager::OnCardClicked(MemoryCardHandler& card) {
  const MemoryClick click = _turns.OnCardClicked(card.transform().GetSiblingIndex(), card.name);
  SoundsPlayer* sounds = SoundsPlayer::Find(world());
  switch (click) {
    case MemoryClick::Ignored:
      return false;
    case MemoryClick::FirstCardUp:
    case MemoryClick::TurnedBack:
      return true;
    case MemoryClick::Mismatch:
      if (sounds) sounds->PlayLoseStarSound();
      _flipAll = StartCoroutine(FlipAll());
      return true;
    case MemoryClick::PairFound:
    case MemoryClick::LastPairFound:
      if (MemoryCardHandler* first = CardAt(_turns.CardsUp().front())) Shrink(*first, false);
      Shrink(card, true);
      if (sounds) sounds->PlayGainSound();
      bursts.PlayLike(card.transform());
      if (click == MemoryClick::LastPairFound && sounds) sounds->PlayWinSound();
      return true;
  }
  return false;
}

void MemoryGameManager::Shrink(MemoryCardHandler& card, bool last) {
  engine::Ref<MemoryCardHandler> shrunk(card);
  engine::Ref<MemoryGameManager> self(this);
  engine::Tween::Scale(card, {0, 0, 0}, SHRINK_TIME)
      .Ease(engine::Ease::InCirc)
      .OnComplete([shrunk, self, last] {
        if (MemoryCardHandler* c = shrunk.Get()) c->Vanish();
        if (last && self) self->CheckGameFinished();
      });
}

void MemoryGameManager::CheckGameFinished() {
  if (!_turns.AllPairsFound()) {
    _turns.ClearTry();
    return;
  }
  // The try stays full, so no card takes a click behind the dialog.
  contract.ShowWin(WIN_DIALOG_DELAY);
}

engine::Routine MemoryGameManager::FlipAll() {
  // Once the second card is face up both wobble, then they turn back. Their sides wobble: the
  // card itself turns by its rotation.
  auto up = engine::Wait(WRONG_PAIR_WOBBLE_AFTER);
  co_await up;
  for (MemoryCardHandler* card : currFlippedCards())
    for (const auto& side : card->gameObject().children()) WrongMoveCue::Wobble(*side);
  auto shown = engine::Wait(WRONG_PAIR_TIME - WRONG_PAIR_WOBBLE_AFTER);
  co_await shown;
  for (MemoryCardHandler* card : currFlippedCards()) card->Flip();
  _turns.ClearTry();
}

}  // namespace game

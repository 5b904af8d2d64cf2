#include "game/activities/memory/memory_turns.h"

#include <algorithm>

namespace game {

bool MemoryTurns::IsFound(int pairId) const {
  return std::find(found_.begin(), found_.end(), pairId) != found_.end();
}

MemoryClick MemoryTurns::OnCardClicked(int card, int pairId) {
  // A found pair has shrunk away; a stray click on it must not count the pair twice.
  if (IsFull() || IsFound(pairId)) return MemoryClick::Ignored;
  if (up_.empty()) {
    up_.push_back(card);
    firstPairId_ = pairId;
    return MemoryClick::FirstCardUp;
  }
  if (up_.front() == card) {
    up_.clear();
    return MemoryClick::TurnedBack;
  }
  up_.push_back(card);
  if (pairId != firstPairId_) return MemoryClick::Mismatch;
  found_.push_back(pairId);
  return AllPairsFound() ? MemoryClick::LastPairFound : MemoryClick::PairFound;
}

}  // namespace game

#include "game/activities/memory/memory_turns.h"

#include <algorithm>

namespace game {

bool MemoryTurns::IsFound(int pairId) const {
  return std::find(_found.begin(), _found.end(), pairId) != _found.end();
}

MemoryClick MemoryTurns::OnCardClicked(int card, int pairId) {
  // A found pair has shrunk away; a stray click on it must not count the pair twice.
  if (IsFull() || IsFound(pairId)) return MemoryClick::Ignored;
  if (_up.empty()) {
    _up.push_back(card);
    _firstPairId = pairId;
    return MemoryClick::FirstCardUp;
  }
  if (_up.front() == card) {
    _up.clear();
    return MemoryClick::TurnedBack;
  }
  _up.push_back(card);
  if (pairId != _firstPairId) return MemoryClick::Mismatch;
  _found.push_back(pairId);
  return AllPairsFound() ? MemoryClick::LastPairFound : MemoryClick::PairFound;
}

}  // namespace game

#pragma once

#include <vector>

namespace game {

/// What a click on a card did to the current try.
enum class MemoryClick {
  Ignored,        ///< two cards are up already, or the card's pair was found before
  FirstCardUp,    ///< the first card of a try is up
  TurnedBack,     ///< the card that was up was clicked again; the try starts afresh
  Mismatch,       ///< the second card differs; both turn back, then ClearTry()
  PairFound,      ///< the second card matches; once the pair has shrunk, ClearTry()
  LastPairFound,  ///< as PairFound, and it was the level's last pair
};

/// The turn rules of the memory cards: a try turns up one card, then a second; two cards with
/// the same pair id are a pair. Cards are named by their index in the layout.
class MemoryTurns {
 public:
  explicit MemoryTurns(int pairs) : _pairs(pairs) {}

  /// A card reports its click here before it turns.
  MemoryClick OnCardClicked(int card, int pairId);
  /// Ends a try once its cards have turned back or shrunk away.
  void ClearTry() { _up.clear(); }

  /// Two cards are up: further clicks are ignored until the try is cleared.
  bool IsFull() const { return _up.size() == 2; }
  /// The cards up in this try, in click order.
  const std::vector<int>& CardsUp() const { return _up; }
  int PairsFound() const { return static_cast<int>(_found.size()); }
  bool AllPairsFound() const { return PairsFound() >= _pairs; }

 private:
  bool IsFound(int pairId) const;

  int _pairs;
  std::vector<int> _up;
  int _firstPairId = -1;    // pair id of the first card up
  std::vector<int> _found;  // pair ids found in this level
};

}  // namespace game

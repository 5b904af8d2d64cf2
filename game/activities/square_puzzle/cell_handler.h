#pragma once

#include "engine/core/component.h"

namespace game {

class ChoiceImageHandler;
struct FeedbackBursts;

/// One cell of the square puzzle's board. A piece dragged onto it is marked as tried; its own
/// piece is taken at once: the cell shows it at full strength with a like burst and a sound,
/// and its tray slot is put away.
class CellHandler : public engine::Component {
 public:
  /// The piece that belongs here: the cell's child index on its board.
  int index = 0;
  /// The panel's bursts (owned by the manager).
  const FeedbackBursts* likeParticles = nullptr;

  /// A held piece has started touching the cell.
  void OnPieceEntered(ChoiceImageHandler& piece);
};

}  // namespace game

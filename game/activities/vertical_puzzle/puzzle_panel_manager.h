#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/activities/kit/idle_hint.h"

namespace game {

class HintManager;
class VerticalPieceHandler;
class VerticalPuzzleManager;

/// The row of strips of the vertical puzzle: its children are the strips, child i standing in
/// slot i when the level starts, in an order in which no strip is in its own slot. While a strip
/// is held, the neighbours it passes slide into the slot it left; at its release it drops into
/// the slot it has reached and the row checks for the win. An idle child is shown, again and
/// again, a strip moving to its own slot.
class PuzzlePanelManager : public engine::Component {
 public:
  static constexpr double HINT_IDLE_SECONDS = 4;
  static constexpr float HINT_MOVE_SECONDS = 2;
  static constexpr float SLIDE_SECONDS = 0.2f;
  /// How near the held strip must come to a neighbour, in world units, to make it slide.
  static constexpr float SLIDE_MARGIN = 0.3f;
  static constexpr float WIN_DIALOG_DELAY = 2;

  /// The activity, for the record, the hint hand and the win dialog (set in the scene).
  engine::Ref<VerticalPuzzleManager> activity;

  void Update() override;

  /// Sets up the level `currentLevel`: its picture's strips in a fresh shuffle.
  void SetNextPuzzle();
  void SetDraggedObject(VerticalPieceHandler& piece);
  /// The held strip has been let go: it stands in its drop slot at once, then the win test.
  void ClearDraggedObject();
  /// Every strip in its own slot: the win.
  void CheckDone();
  void PlayHint();
  void EnablePiecesDrag();
  void DisablePiecesDrag();

  const std::vector<engine::Ref<VerticalPieceHandler>>& pieces() const { return _pieces; }
  /// Where slot i is, in world space.
  engine::Vec3 SlotPosition(int slot) const;
  bool done() const { return _done; }
  VerticalPieceHandler* draggedObject() const { return _draggedObject.Get(); }

 private:
  void SlideNeighbours();
  HintManager* HintHand() const;

  bool _done = false;
  IdleHint _hint{HINT_IDLE_SECONDS};
  std::vector<engine::Ref<VerticalPieceHandler>> _pieces;
  std::vector<engine::Vec3> _piecesPositions;  // local to the row, recorded once
  engine::Ref<VerticalPieceHandler> _draggedObject;
};

}  // namespace game

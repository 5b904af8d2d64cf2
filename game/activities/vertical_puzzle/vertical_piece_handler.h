#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class DragPiece;
class PuzzlePanelManager;

/// One strip of the vertical puzzle. The child drags it sideways along the row (through the
/// DragPiece beside it); while held it is a little larger and draws above its neighbours, and
/// the row makes room for it. At the release the row drops it into the slot it has reached.
class VerticalPieceHandler : public engine::Component {
 public:
  static constexpr int HELD_SORTING_ORDER = 3;

  /// The picture strip it shows this level: its right slot.
  int index = 0;
  /// The slot it stands in (while held: the slot it would drop into).
  int num = 0;
  /// The row; set at every level set-up.
  engine::Ref<PuzzlePanelManager> puzzlePanelManager;
  /// The enlargement while held.
  float _scaleFactor = 1.1f;

  void Awake() override;

  void EnableDrag() { _isDragEnabled = true; }
  void DisableDrag() { _isDragEnabled = false; }
  bool dragEnabled() const { return _isDragEnabled; }
  DragPiece* piece() const;

 private:
  bool _isDragEnabled = true;
};

}  // namespace game

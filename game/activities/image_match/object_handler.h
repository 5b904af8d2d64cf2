#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

class DragPiece;
class LoadPanelHandler;

/// One picture of the image-match pile, riding on its object's DragPiece. Let go over the
/// machine it is handed to the machine; let go anywhere else it stays where it was released,
/// back at its old drawing order.
class ObjectHandler : public engine::Component {
 public:
  /// While held, the picture draws above the whole pile.
  static constexpr int HELD_SORTING_ORDER = 20000;

  /// Its picture name: two pictures match when their names do.
  std::string name;
  /// Where it was when the current drag began.
  engine::Vec3 initialPosition;
  engine::Ref<LoadPanelHandler> loadPanelHandler;

  void Awake() override;
  /// Drags are taken (true) or refused (false); a held picture is let go where it is.
  void SetDraggable(bool draggable);
  DragPiece* Piece() const;

 private:
  bool _droppedOnMachine = false;
};

}  // namespace game

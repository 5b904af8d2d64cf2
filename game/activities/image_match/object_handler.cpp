/*
 * Links a picture's drag to the machine through three DragPiece callbacks: the start stores where
 * to send it back, the drop only notes whether the machine was underneath, and the end hands the
 * picture over.
 */
#include "game/activities/image_match/object_handler.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/activities/image_match/load_panel_handler.h"
#include "game/activities/kit/drag_piece.h"

namespace game {

void ObjectHandler::Awake() {
  DragPiece* piece = Piece();
  if (!piece) return;
  piece->heldSortingOrder = HELD_SORTING_ORDER;
  // The callbacks are kept by another component, so they hold a Ref and do nothing once this
  // handler is gone.
  const engine::Ref<ObjectHandler> self(this);
  piece->onBegin = [self](DragPiece& held) {
    if (self) self->initialPosition = held.home;
  };
  piece->onDrop = [self](DragPiece&, const std::vector<engine::GameObject*>& under) {
    if (!self) return false;
    const LoadPanelHandler* machine = self->loadPanelHandler.Get();
    self->_droppedOnMachine =
        machine && std::find(under.begin(), under.end(), &machine->gameObject()) != under.end();
    // Taken either way: the machine decides once the hold is over; elsewhere it stays put.
    return true;
  };
  piece->onEnd = [self](DragPiece&) {
    if (!self || !self->_droppedOnMachine) return;
    // Cleared before the call, so a later hold ending without a drop cannot hand the picture over
    // again.
    self->_droppedOnMachine = false;
    if (LoadPanelHandler* machine = self->loadPanelHandler.Get())
      machine->OnObjectDropped(self->gameObject());
  };
}

void ObjectHandler::SetDraggable(bool draggable) {
  if (DragPiece* piece = Piece()) piece->SetEnabled(draggable);
}

DragPiece* ObjectHandler::Piece() const {
  return gameObject().GetComponent<DragPiece>();
}

}  // namespace game

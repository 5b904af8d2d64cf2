#include "game/activities/vertical_puzzle/vertical_piece_handler.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/activities/kit/drag_piece.h"
#include "game/activities/vertical_puzzle/puzzle_panel_manager.h"
#include "game/core/sound/sounds_player.h"

namespace game {

void VerticalPieceHandler::Awake() {
  DragPiece* drag = piece();
  if (!drag) return;
  drag->heldSortingOrder = HELD_SORTING_ORDER;
  drag->wobbleWhenSentHome = false;  // it always lands in a slot; the row judges the slot
  drag->canBegin = [this](DragPiece&) { return _isDragEnabled && puzzlePanelManager; };
  drag->onBegin = [this](DragPiece&) {
    engine::Tween::Cancel(gameObject());  // picked up in the middle of a slide: the finger wins
    transform().localScale = engine::Vec3{1, 1, 1} * _scaleFactor;
    if (PuzzlePanelManager* row = puzzlePanelManager.Get()) row->SetDraggedObject(*this);
    if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayBalloonPopSound();
  };
  drag->onEnd = [this](DragPiece&) {
    transform().localScale = engine::Vec3{1, 1, 1};
    if (PuzzlePanelManager* row = puzzlePanelManager.Get()) row->ClearDraggedObject();
    if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayWoodSound();
  };
}

DragPiece* VerticalPieceHandler::piece() const {
  return gameObject().GetComponent<DragPiece>();
}

}  // namespace game

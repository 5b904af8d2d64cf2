#include "game/activities/square_puzzle/cell_handler.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/activities/kit/feedback_bursts.h"
#include "game/activities/square_puzzle/choice_image_handler.h"
#include "game/core/sound/sounds_player.h"

namespace game {

void CellHandler::OnPieceEntered(ChoiceImageHandler& piece) {
  piece.Placed = true;
  if (piece.index != index) return;  // a wrong cell costs nothing
  if (likeParticles) likeParticles->PlayLike(transform());
  auto* cellImage = gameObject().GetComponent<engine::Image>();
  const auto* pieceImage = piece.gameObject().GetComponent<engine::Image>();
  if (cellImage && pieceImage) {
    cellImage->sprite = pieceImage->sprite;
    cellImage->color = engine::Color::White();
  }
  // Hiding the slot ends the drag; the piece now lives in the cell.
  piece.gameObject().SetActive(false);
  if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayGainSound();
}

}  // namespace game

#include "game/activities/square_puzzle/choice_image_handler.h"

#include "engine/core/game_object.h"
#include "engine/io/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/activities/kit/drag_piece.h"

namespace game {

namespace {

constexpr engine::Vec3 NORMAL_SCALE{1, 1, 1};

}  // namespace

void ChoiceImageHandler::Awake() {
  DragPiece* drag = piece();
  if (!drag) return;
  drag->heldSortingOrder = HELD_SORTING_ORDER;
  drag->onBegin = [this](DragPiece&) {
    engine::Tween::Cancel(gameObject());
    engine::Tween::Scale(gameObject(), NORMAL_SCALE * HELD_SCALE, GROW_SECONDS)
        .Ease(engine::Ease::OutElastic);
  };
  drag->onMove = [this](DragPiece&) {
    // Read at each move, so the puzzle manager may set or replace the callback after Awake.
    if (OnImageDragged) OnImageDragged();
  };
  drag->onEnd = [this](DragPiece&) {
    engine::Tween::Cancel(gameObject());
    // A piece taken by its cell is hidden; it comes back at its normal size with the next level.
    if (gameObject().activeInHierarchy())
      engine::Tween::Scale(gameObject(), NORMAL_SCALE, SHRINK_SECONDS);
    else
      transform().localScale = NORMAL_SCALE;
  };
}

void ChoiceImageHandler::SetImage(const std::string& path) {
  engine::Tween::Cancel(gameObject());
  transform().localScale = NORMAL_SCALE;
  if (auto* image = gameObject().GetComponent<engine::Image>())
    image->sprite = engine::Resources::LoadSprite(world(), path);
}

DragPiece* ChoiceImageHandler::piece() const {
  return gameObject().GetComponent<DragPiece>();
}

}  // namespace game

/*
 * Connects a picture's DragPiece to the activity: drag begin and end pass straight through, while
 * contacts are first filtered by name.
 */
#include "game/activities/colour_match/color_match_image_handler.h"

#include "engine/core/game_object.h"
#include "game/activities/colour_match/match_color_activity.h"
#include "game/activities/kit/drag_piece.h"

namespace game {

void ColorMatchImageHandler::Awake() {
  auto* piece = gameObject().GetComponent<DragPiece>();
  if (!piece) return;
  // The callbacks hold a Ref rather than a bare this, so a call after the handler has gone does
  // nothing.
  const engine::Ref<ColorMatchImageHandler> self(this);
  piece->onBegin = [self](DragPiece&) {
    if (self && self->manager) self->manager->OnBeginDrag();
  };
  piece->onEnd = [self](DragPiece&) {
    if (self && self->manager) self->manager->OnEndDrag();
  };
  piece->onContact = [self](DragPiece&, engine::GameObject& other) {
    if (self) self->OnContact(other);
  };
}

void ColorMatchImageHandler::OnContact(engine::GameObject& other) {
  // Pictures pair by name; a picture of another pair changes nothing.
  if (other.name != gameObject().name) return;
  // Both pictures are destroyed in this call, so nothing here may touch them afterwards.
  if (MatchColorActivity* activity = manager.Get()) activity->OnPairMet(gameObject(), other);
}

}  // namespace game

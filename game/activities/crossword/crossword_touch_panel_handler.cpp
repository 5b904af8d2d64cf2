#include "game/activities/crossword/crossword_touch_panel_handler.h"

#include "engine/core/game_object.h"
#include "engine/render/trail_renderer.h"
#include "game/activities/crossword/crossword_manager.h"
#include "game/activities/kit/wrong_move_cue.h"

namespace game {

namespace {

CrosswordManager* ManagerOn(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* o = object.Get();
  return o ? o->GetComponent<CrosswordManager>() : nullptr;
}

}  // namespace

// The body stays empty because the override itself is what matters: it makes the board a press
// target.
void CrosswordTouchPanelHandler::OnPointerDown(const engine::PointerEventData&) {
  // Taking the press is what brings its release back here.
}

void CrosswordTouchPanelHandler::OnPointerUp(const engine::PointerEventData& eventData) {
  ParkTrail();
  CrosswordManager* manager = ManagerOn(canvasObject);
  if (!manager) return;
  // A release that touched no letter is a tap on the board: it is marked where it fell.
  if (manager->letterPanelsTouched().empty())
    WrongMoveCue::MarkTap(gameObject(), eventData.position);
  manager->ReleaseSelection();
}

void CrosswordTouchPanelHandler::OnBeginDrag(const engine::PointerEventData& eventData) {
  if (CrosswordManager* manager = ManagerOn(canvasObject)) manager->OnBeginDrag(eventData);
}

void CrosswordTouchPanelHandler::OnDrag(const engine::PointerEventData& eventData) {
  if (CrosswordManager* manager = ManagerOn(canvasObject)) manager->OnDrag(eventData);
}

// The trail is inactive while it jumps to the parking spot, so the jump is not drawn as a streak.
// Clearing first drops the points already laid down, and z is kept so the trail's depth does not
// change.
void CrosswordTouchPanelHandler::ParkTrail() const {
  engine::GameObject* trail = trailObject.Get();
  if (!trail) return;
  if (auto* renderer = trail->GetComponent<engine::TrailRenderer>()) renderer->Clear();
  trail->SetActive(false);
  const engine::Vec3 at = trail->transform().position();
  trail->transform().SetPosition({PARKED_AT.x, PARKED_AT.y, at.z});
  trail->SetActive(true);
}

}  // namespace game

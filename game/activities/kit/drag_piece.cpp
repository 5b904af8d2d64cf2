#include "game/activities/kit/drag_piece.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_raycast.h"
#include "game/activities/kit/wrong_move_cue.h"

namespace game {

namespace {

// The piece held in a world, if any.
struct HeldPiece {
  engine::Ref<DragPiece> piece;
};

}  // namespace

DragPiece* DragPiece::Held(engine::World& world) {
  return world.RunState<HeldPiece>().piece.Get();
}

void DragPiece::OnBeginDrag(const engine::PointerEventData& eventData) {
  if (_held || Held(world())) return;  // one piece, one finger
  if (canBegin && !canBegin(*this)) return;
  _held = true;
  _pointerId = eventData.pointerId;
  world().RunState<HeldPiece>().piece = this;
  home = transform().position();
  if (engine::Canvas* canvas = gameObject().GetComponent<engine::Canvas>()) {
    _savedOverride = canvas->overrideSorting;
    _savedOrder = canvas->sortingOrder;
    canvas->overrideSorting = true;
    canvas->sortingOrder = heldSortingOrder;
  }
  if (onBegin) onBegin(*this);
  if (_held) FollowPointer(eventData.position);
}

void DragPiece::OnDrag(const engine::PointerEventData& eventData) {
  if (!_held || eventData.pointerId != _pointerId) return;
  FollowPointer(eventData.position);
  if (onMove) onMove(*this);
}

void DragPiece::OnEndDrag(const engine::PointerEventData& eventData) {
  if (!_held || eventData.pointerId != _pointerId) return;
  FollowPointer(eventData.position);
  const bool taken = onDrop && onDrop(*this, ObjectsUnder(eventData.position));
  EndHold(taken);
  if (!taken && wobbleWhenSentHome) WrongMoveCue::Wobble(gameObject());
}

void DragPiece::OnTriggerEnter2D(engine::Collider2D& other) {
  if (_held && onContact) onContact(*this, other.gameObject());
}

void DragPiece::Update() {
  if (_held && !PointerStillDown()) Cancel();
}

void DragPiece::OnDisable() {
  Cancel();
}

void DragPiece::Cancel() {
  if (_held) EndHold(false);
}

void DragPiece::FollowPointer(engine::Vec2 screen) {
  engine::Vec3 point;
  if (!engine::RectTransformUtility::ScreenPointToWorldPointAtObject(transform(), screen, point))
    return;
  transform().SetPosition({point.x, point.y, transform().position().z});
}

std::vector<engine::GameObject*> DragPiece::ObjectsUnder(engine::Vec2 screen) {
  std::vector<engine::GameObject*> under;
  const auto add = [&](engine::GameObject* object) {
    if (!object || object->transform().IsChildOf(transform())) return;
    if (std::find(under.begin(), under.end(), object) == under.end()) under.push_back(object);
  };
  for (const engine::RaycastResult& hit : engine::RaycastUi(world(), screen))
    add(hit.gameObject.Get());
  // Colliders lie on the plane of the piece: the drop point is the piece's own position.
  for (engine::Collider2D* collider :
       engine::Physics2D::OverlapPointAll(world(), transform().position().xy()))
    add(&collider->gameObject());
  return under;
}

void DragPiece::EndHold(bool taken) {
  _held = false;
  HeldPiece& slot = world().RunState<HeldPiece>();
  if (slot.piece.Get() == this) slot.piece = nullptr;
  if (engine::Canvas* canvas = gameObject().GetComponent<engine::Canvas>()) {
    canvas->overrideSorting = _savedOverride;
    canvas->sortingOrder = _savedOrder;
  }
  if (!taken) {
    if (returnSeconds > 0 && gameObject().activeInHierarchy())
      engine::Tween::Move(transform(), home, returnSeconds);
    else
      transform().SetPosition(home);
  }
  if (onEnd) onEnd(*this);
}

bool DragPiece::PointerStillDown() const {
  const engine::InputState* input = world().Get<engine::InputState>();
  if (!input) return true;
  for (const engine::PointerSample& pointer : input->Pointers())
    if (pointer.pointerId == _pointerId) return pointer.held || pointer.pressed;
  return false;
}

}  // namespace game

#include "game/activities/image_match/load_panel_handler.h"

#include <tuple>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_burst.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/image_match/object_handler.h"
#include "game/activities/kit/wrong_move_cue.h"
#include "game/core/play/hint_manager.h"
#include "game/core/sound/sounds_player.h"

namespace game {

namespace {

void StopHint(const engine::World& world) {
  if (engine::GameObject* found = world.FindWithTag(HintManager::TAG))
    if (auto* hint = found->GetComponent<HintManager>()) hint->StopHint();
}

// The callbacks are optional, and calling an empty std::function would throw.
void Call(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

// SlideDoors and Clear both measure from these positions, so the leaves must be set and standing
// shut when this runs.
void LoadPanelHandler::Awake() {
  if (leftDoor) _leftDoorClosed = leftDoor->transform().localPosition;
  if (rightDoor) _rightDoorClosed = rightDoor->transform().localPosition;
}

void LoadPanelHandler::OnPointerDown(const engine::PointerEventData&) {
  if (_objects.size() == 1 && _isDoorClosed) ReturnObject(_objects.front());
}

void LoadPanelHandler::OnObjectDropped(engine::GameObject& picture) {
  StopHint(world());
  auto* handler = picture.GetComponent<ObjectHandler>();
  if (!handler) return;
  // Open doors, or two pictures already inside waiting for their check: back it goes.
  if (!_isDoorClosed || _objects.size() >= 2) {
    picture.transform().SetPosition(handler->initialPosition);
    return;
  }
  // The size is read before Place fits the picture to its spot; ReturnObject needs the original to
  // undo that.
  const auto* rect = engine::RectOf(picture);
  const engine::Vec2 size = rect ? rect->sizeDelta() : engine::Vec2{};
  _objects.emplace_back(picture, handler->initialPosition, size.x, size.y, handler->name);
  handler->SetDraggable(false);
  picture.transform().SetParent(&transform(), true);
  Place(picture, _objects.size() - 1);
  if (_objects.size() == 2) {
    Call(_disableObjectsDrag);
    StopCoroutine(_pending);
    _pending = StartCoroutine(CheckLater());
  }
  PlayOnce(_putSound);
}

// Place 0 is the left spot, any other the right. Only a lone picture can be taken out by a press,
// which empties the list, so the next one in goes left again.
void LoadPanelHandler::Place(engine::GameObject& picture, std::size_t place) const {
  const engine::GameObject* spot = (place == 0 ? leftPlace : rightPlace).Get();
  if (!spot) return;
  picture.transform().SetPosition(spot->transform().position());
  auto* rect = engine::RectOf(picture);
  if (const auto* spotRect = engine::RectOf(*spot); rect && spotRect)
    rect->SetSizeDelta(spotRect->sizeDelta());
}

engine::Routine LoadPanelHandler::CheckLater() {
  auto wait = engine::Wait(CHECK_DELAY);
  co_await wait;
  CheckObjects();
}

void LoadPanelHandler::CheckObjects() {
  if (_objects.size() < 2) return;
  if (_objects[0].name != _objects[1].name) {
    StopCoroutine(_pending);
    _pending = StartCoroutine(ReturnLater());
    if (engine::GameObject* front = door.Get()) {
      // Shaken from where it stands at rest (the screen's shape may have moved it since).
      if (!engine::Tween::IsTweening(*front)) _doorRest = front->transform().position();
      engine::Tween::Move(*front, _doorRest + SHAKE, SHAKE_SECONDS).PingPong(2);
    }
    PlayOnce(_missSound);
    Call(_enableObjectsDrag);
    return;
  }
  OpenDoor();
  _shrinking = true;
  bool first = true;
  for (const SittingObject& sitting : _objects) {
    engine::GameObject* picture = sitting.pictureObject.Get();
    if (!picture) continue;
    auto shrink = engine::Tween::Scale(*picture, {0, 0, 0}, SHRINK_SECONDS);
    if (first) shrink.OnComplete(engine::ui_build::Bind(*this, &LoadPanelHandler::CloseDoor));
    first = false;
  }
  if (first) CloseDoor();  // both pictures gone already: nothing to wait for
  likeParticles.PlayLike(transform());
  const engine::GameObject* pile = objectsPanel.Get();
  if (pile && pile->transform().childCount() > 0) {
    PlayOnce(_advanceSound);
  } else {
    Call(_onObjectsFinished);
    if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayWinSound();
  }
}

// `by` is the distance from the closed position, not from the current one, so repeated calls do
// not add up. With leaves closed at x -60 and 60, 120 sends them to -180 and 180, and 0 brings
// them home.
void LoadPanelHandler::SlideDoors(float by) {
  for (const auto& [leaf, closed, direction] :
       {std::tuple{leftDoor, _leftDoorClosed, -1.0f}, {rightDoor, _rightDoorClosed, 1.0f}})
    if (engine::GameObject* o = leaf.Get())
      engine::Tween::MoveLocalX(*o, closed.x + direction * by, DOOR_SECONDS);
}

void LoadPanelHandler::OpenDoor() {
  Call(_disableObjectsDrag);
  const auto* left = leftDoor ? engine::RectOf(*leftDoor) : nullptr;
  // Both leaves move by the left leaf's width.
  SlideDoors(left ? left->rect().width : 0);
  _isDoorClosed = false;
}

void LoadPanelHandler::CloseDoor() {
  for (const SittingObject& sitting : _objects)
    if (engine::GameObject* picture = sitting.pictureObject.Get())
      world().DestroyImmediate(*picture);
  _objects.clear();
  _shrinking = false;
  SlideDoors(0);
  PlayBurstAt(waterSplash.Get(), transform());
  // Counts as closed while the leaves are still sliding, so the next picture is accepted at once.
  _isDoorClosed = true;
  PlayOnce(_motionSound);
  Call(_enableObjectsDrag);
}

engine::Routine LoadPanelHandler::ReturnLater() {
  auto wait = engine::Wait(RETURN_DELAY);
  co_await wait;
  ReturnObjects();
}

void LoadPanelHandler::ReturnObjects() {
  // Each call removes its record, so the next picture is always at the front; an index would skip
  // one.
  for (int i = 0; i < 2 && !_objects.empty(); ++i) ReturnObject(_objects.front());
}

void LoadPanelHandler::ReturnObject(const SittingObject& sittingObject) {
  const SittingObject sitting = sittingObject;  // the record goes from the list below
  std::erase_if(_objects, [&](const SittingObject& o) {
    return o.pictureObject.Get() == sitting.pictureObject.Get();
  });
  engine::GameObject* picture = sitting.pictureObject.Get();
  engine::GameObject* pile = objectsPanel.Get();
  if (!picture || !pile) return;
  picture->transform().SetParent(&pile->transform(), true);
  picture->transform().SetPosition(sitting.initialPosition);
  if (auto* rect = engine::RectOf(*picture))
    rect->SetSizeDelta({sitting.initialWidth, sitting.initialHeight});
  // Out on top of the pile, above everything that came out before.
  if (auto* canvas = picture->GetComponent<engine::Canvas>())
    canvas->sortingOrder = _currSortingLayerIndex++;
  if (auto* handler = picture->GetComponent<ObjectHandler>()) {
    handler->initialPosition = sitting.initialPosition;
    handler->SetDraggable(true);
  }
  WrongMoveCue::Wobble(*picture);  // no pair: each wobbles back on the pile
}

void LoadPanelHandler::Clear() {
  // Stopped first, so that a check or return still waiting cannot act on the new level's pictures.
  StopCoroutine(_pending);
  for (const SittingObject& sitting : _objects)
    if (engine::GameObject* picture = sitting.pictureObject.Get())
      world().DestroyImmediate(*picture);
  _objects.clear();
  _shrinking = false;
  for (const auto& [leaf, closed] :
       {std::pair{leftDoor, _leftDoorClosed}, {rightDoor, _rightDoorClosed}})
    if (engine::GameObject* o = leaf.Get()) {
      // A slide left running would move the leaf away from the closed position set next.
      engine::Tween::Cancel(*o);
      o->transform().localPosition = closed;
    }
  // `_doorRest` is only sure to be current during a shake; a machine at rest is left where it
  // stands.
  if (engine::GameObject* front = door.Get(); front && engine::Tween::IsTweening(*front)) {
    engine::Tween::Cancel(*front);
    front->transform().SetPosition(_doorRest);
  }
  _isDoorClosed = true;
}

// Two seated pictures cover the waits for the check and for the return; a single one waiting for
// its partner is not work, nor is the closing slide of the doors.
bool LoadPanelHandler::IsWorking() const {
  return _objects.size() == 2 || _shrinking;
}

void LoadPanelHandler::PlayOnce(const engine::AudioClipPtr& clip) const {
  if (engine::AudioSource* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

}  // namespace game

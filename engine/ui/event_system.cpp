#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/send_to_components.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_raycast.h"

namespace engine {

namespace {

/// Sends the event to the nearest object, from `start` up, that handles it; returns that object.
template <class I, class F>
GameObject* SendUp(GameObject* start, F&& call) {
  // The climb stops at the first object that handles the event, so its ancestors do not hear it.
  // Null means that nobody did.
  for (GameObject* o = start; o; o = o->parent()) {
    if (!HasLiveComponent<I>(*o)) continue;
    SendToComponents<I>(*o, call);
    return o;
  }
  return nullptr;
}

template <class I>
GameObject* HandlerAbove(GameObject* start) {
  for (GameObject* o = start; o; o = o->parent())
    if (HasLiveComponent<I>(*o)) return o;
  return nullptr;
}

template <class I, class F>
void SendTo(GameObject* target, F&& call) {
  if (target) SendToComponents<I>(*target, call);
}

bool IsSelfOrBelow(const GameObject* object, const GameObject* ancestor) {
  for (const GameObject* o = object; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

struct Under {
  RaycastResult ui;
  RaycastResult collider;
};

Under WhatIsUnder(World& world, Vec2 screen) {
  Under under;
  const std::vector<RaycastResult> ui = RaycastUi(world, screen);
  // Only the first UI hit is used; graphics further down the list get nothing.
  if (!ui.empty()) under.ui = ui.front();
  // Without a main camera no collider can be hit, and only UI takes pointers.
  if (Camera* cam = Camera::main()) {
    const Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    const auto hits = Physics2D::OverlapPointAll(world, w.xy());
    if (!hits.empty()) {
      under.collider.gameObject = &hits.front()->gameObject();
      under.collider.eventCamera = cam;
      under.collider.screenPosition = screen;
      under.collider.worldPosition = {w.x, w.y, hits.front()->transform().position().z};
    }
  }
  return under;
}

}  // namespace

EventSystem* EventSystem::current() {
  return World::HasCurrent() ? World::Current().Get<EventSystem>() : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it != _pointers.end() && it->second.overUi;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it == _pointers.end() ? nullptr : &it->second.data;
}

void EventSystem::BeginFrame(World& world) {
  const InputState* input = world.Get<InputState>();
  if (!input) return;
  Process(world, input->Pointers());
}

void EventSystem::Process(World& world, const std::vector<PointerSample>& pointers) {
  Canvas::RefreshAll(world);
  for (const PointerSample& sample : pointers) {
    auto [it, added] = _pointers.try_emplace(sample.pointerId);
    PointerState& state = it->second;
    if (added) {
      state.data.pointerId = sample.pointerId;
      state.data.position = sample.position;
    }
    ProcessPointer(world, state, sample);
  }
  // A finger is gone once lifted; a pointer that vanished without a release leaves its objects.
  for (auto it = _pointers.begin(); it != _pointers.end();) {
    const bool seen = std::any_of(pointers.begin(), pointers.end(), [&](const PointerSample& s) {
      return s.pointerId == it->first && !(s.isTouch && s.released);
    });
    if (seen) {
      ++it;
      continue;
    }
    HandleEnterExit(it->second.data, nullptr);
    it = _pointers.erase(it);
  }
}

void EventSystem::ProcessPointer(World& world, PointerState& state, const PointerSample& sample) {
  PointerEventData& data = state.data;
  data.delta = sample.position - data.position;
  data.position = sample.position;
  const Under under = WhatIsUnder(world, sample.position);
  state.overUi = under.ui.isValid();
  // UI wins over a collider here. With no UI under the pointer, the collider's object becomes the
  // hit, so the UI handler interfaces work on colliders as well.
  data.pointerCurrentRaycast = state.overUi ? under.ui : under.collider;
  GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
  // Colliders take a pointer unless a UI graphic of some other object lies above them.
  GameObject* colliderObject = under.collider.gameObject.Get();
  // A graphic on the collider's object or below it, such as its label, does not block it; a panel
  // elsewhere in the hierarchy does.
  if (colliderObject && state.overUi && !IsSelfOrBelow(under.ui.gameObject.Get(), colliderObject))
    colliderObject = nullptr;

  // A finger hovers only while it touches; the mouse hovers always.
  if (!sample.isTouch || sample.held || sample.pressed) HandleEnterExit(data, over);
  // One sample can carry both a press and a release. Pressing first gives Release the targets it
  // needs, so such a tap still clicks.
  if (sample.pressed) Press(world, state, colliderObject);
  if (sample.released) {
    Release(state, colliderObject);
    if (sample.isTouch) HandleEnterExit(data, nullptr);
    return;
  }
  if (sample.held) {
    Drag(state);
    if (!sample.pressed)
      if (GameObject* target = state.mouseTarget.Get())
        SendToComponents<IMouseHandler>(*target, [&](IMouseHandler& h) { h.OnMouseDrag(data); });
  }
}

void EventSystem::Press(World& world, PointerState& state, GameObject* colliderObject) {
  PointerEventData& data = state.data;
  GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
  data.eligibleForClick = true;
  // Movement up to the press is not part of the new gesture.
  data.delta = {};
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;

  // The press and click targets are looked up separately and may differ: an icon with a down
  // handler inside a button gets the down and up calls, while the button gets the click. Without
  // any down handler, the click target also serves as the pressed object.
  GameObject* pressed =
      SendUp<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  GameObject* clickTarget = HandlerAbove<IPointerClickHandler>(over);
  if (!pressed) pressed = clickTarget;
  const double now = world.clock().time;
  if (pressed && pressed == data.pointerPress.Get() && now - data.clickTime < multiClickTime) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  data.pointerPress = pressed;
  data.rawPointerPress = over;
  data.pointerClick = clickTarget;
  // Found by a climb of its own, so the drag may belong to an object far above the pressed one.
  data.pointerDrag = HandlerAbove<IDragHandler>(over);
  SendTo<IInitializePotentialDragHandler>(
      data.pointerDrag.Get(),
      [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });

  // Remembered even as null, so later drag and up calls go to the collider pressed here, wherever
  // the pointer has moved since.
  state.mouseTarget = colliderObject;
  if (colliderObject)
    SendToComponents<IMouseHandler>(*colliderObject,
                                    [&](IMouseHandler& h) { h.OnMouseDown(data); });
}

void EventSystem::Release(PointerState& state, GameObject* colliderObject) {
  PointerEventData& data = state.data;
  GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
  SendTo<IPointerUpHandler>(data.pointerPress.Get(),
                            [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // The click needs the same click handler above the release point as above the press point.
  // Sliding from a button's label to its icon still clicks; sliding off the button does not. Drag
  // clears the eligibility when another object takes the gesture.
  GameObject* clickTarget = data.pointerClick.Get();
  if (clickTarget && data.eligibleForClick &&
      clickTarget == HandlerAbove<IPointerClickHandler>(over))
    SendTo<IPointerClickHandler>(clickTarget,
                                 [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (data.dragging)
    SendTo<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  // Cleared only after the handlers above have run, so they can still read the press and drag
  // objects from data.
  data.dragging = false;
  data.eligibleForClick = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  data.pointerClick.Reset();
  data.pointerDrag.Reset();

  if (GameObject* target = state.mouseTarget.Get()) {
    SendToComponents<IMouseHandler>(*target, [&](IMouseHandler& h) { h.OnMouseUp(data); });
    // The reference is read again because OnMouseUp may have destroyed the object.
    if (colliderObject && state.mouseTarget.Get() == colliderObject)
      SendToComponents<IMouseHandler>(*target,
                                      [&](IMouseHandler& h) { h.OnMouseUpAsButton(data); });
  }
  state.mouseTarget.Reset();
}

void EventSystem::Drag(PointerState& state) {
  PointerEventData& data = state.data;
  GameObject* dragTarget = data.pointerDrag.Get();
  if (!dragTarget || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    // Measured from the press point, not from the last frame, so slow movement adds up. Lengths
    // are compared squared: with a threshold of 10, a move of (6, 7) gives 85, below 100, and
    // waits; (8, 7) gives 113 and begins the drag.
    const Vec2 moved = data.position - data.pressPosition;
    if (data.useDragThreshold &&
        moved.x * moved.x + moved.y * moved.y < dragThreshold * dragThreshold)
      return;
    SendTo<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // A drag taken by another object (a scroll view above a button) cancels the press and click.
  if (data.pointerPress.Get() != data.pointerDrag.Get()) {
    // Sent once: on later moves pointerPress is null and SendTo skips it. When the pressed object
    // is also the drag target, this block is passed over and the click stays possible.
    SendTo<IPointerUpHandler>(data.pointerPress.Get(),
                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
  }
  // Read from the reference again, as OnBeginDrag may have destroyed the target.
  SendTo<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// Moving between two children of a panel exits the first and enters the second, while the panel
// itself hears nothing. A null newEnter leaves everything.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
  GameObject* oldEnter = data.pointerEnter.Get();
  if (!newEnter || !oldEnter) {
    // Leave everything still hovered (objects destroyed meanwhile are skipped).
    const std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
    // The list is taken out of data first, so exit handlers cannot change it during the loop.
    data.hovered.clear();
    for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
      SendTo<IPointerExitHandler>(it->Get(),
                                  [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    data.pointerEnter.Reset();
    if (!newEnter) return;
    // With no old object, common stays null below, and newEnter is entered together with its
    // ancestors up to the top.
    oldEnter = nullptr;
  }
  if (oldEnter == newEnter) return;
  // The nearest object above both stays entered.
  GameObject* common = nullptr;
  // Climbs from the old object to the first one that contains the new. If newEnter lies below
  // oldEnter, that is oldEnter itself and nothing is exited.
  for (GameObject* a = oldEnter; a && !common; a = a->parent())
    if (IsSelfOrBelow(newEnter, a)) common = a;
  for (GameObject* o = oldEnter; o && o != common; o = o->parent()) {
    SendToComponents<IPointerExitHandler>(*o,
                                          [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    // Also drops entries whose objects have been destroyed.
    std::erase_if(data.hovered, [o](const Ref<GameObject>& r) { return r.Get() == o || !r.Get(); });
  }
  data.pointerEnter = newEnter;
  std::vector<GameObject*> entering;
  // The chain is gathered before any handler runs, so reparenting in OnPointerEnter does not
  // change who is entered.
  for (GameObject* o = newEnter; o && o != common; o = o->parent()) entering.push_back(o);
  for (GameObject* o : entering) {
    Ref<GameObject> ref(o);
    if (!ref) continue;
    SendToComponents<IPointerEnterHandler>(
        *o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    data.hovered.push_back(ref);
  }
}

}  // namespace engine

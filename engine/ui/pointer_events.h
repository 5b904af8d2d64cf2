#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Camera;

/// What lies under a pointer: a UI graphic, or a 2D collider when no graphic is there.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Camera> eventCamera;  // the camera of the hit's canvas or of the collider; none for overlays
  Vec2 screenPosition;
  Vec3 worldPosition;  // the point under the pointer on the hit's plane
  int sortingLayer = 0;
  int sortingOrder = 0;
  float depth = 0;
  int drawIndex = 0;  // within its canvas: later drawn is on top

  bool isValid() const { return gameObject.Get() != nullptr; }
};

/// One pointer's state, handed to every pointer and drag handler. Positions are screen pixels
/// (origin top-left, y down).
struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;          // movement since the previous frame
  Vec2 pressPosition;  // where the pointer went down
  int clickCount = 0;
  double clickTime = 0;
  bool dragging = false;
  bool eligibleForClick = false;
  /// A drag begins only after the pointer left a small circle around the press point.
  bool useDragThreshold = true;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;     // the object the pointer is over
  Ref<GameObject> pointerPress;     // the object that took the press
  Ref<GameObject> rawPointerPress;  // the object under the press, handler or not
  Ref<GameObject> pointerClick;     // the object that will get the click
  Ref<GameObject> pointerDrag;      // the object that takes the drag
  std::vector<Ref<GameObject>> hovered;

  Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }
  Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.Get(); }
  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

// Handler interfaces: a component implements the ones it wants. An event goes to the nearest
// object, from the hit object up through its parents, that has a handler for it (enter and
// exit go to every object the pointer entered or left).

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  /// Goes to the object that took the press, wherever the pointer is released.
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  /// A press and release on the same object, without a drag taken by another object.
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  /// At the press, on the object that would take a drag.
  virtual void OnInitializePotentialDrag(const PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// Each frame the pointer moves during a drag.
  virtual void OnDrag(const PointerEventData& eventData) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

/// Pointer callbacks on an object with a 2D collider, for pointers that no UI graphic took.
class IMouseHandler {
 public:
  virtual ~IMouseHandler() = default;
  /// The pointer went down over the collider.
  virtual void OnMouseDown(const PointerEventData& /*eventData*/) {}
  /// Every frame while the pointer that went down on it stays down, wherever it is.
  virtual void OnMouseDrag(const PointerEventData& /*eventData*/) {}
  /// That pointer went up, wherever it is.
  virtual void OnMouseUp(const PointerEventData& /*eventData*/) {}
  /// It went up over the same collider.
  virtual void OnMouseUpAsButton(const PointerEventData& /*eventData*/) {}
};

}  // namespace engine

#pragma once

#include <map>

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/input/input_state.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class World;

/// Turns each pointer (the mouse, or each finger) into UI events at the start of the frame,
/// after input: it finds what lies under the pointer (UI graphics first, else 2D colliders
/// through the main camera) and sends enter and exit, down, up and click, and, once the pointer
/// has moved past `dragThreshold` pixels from the press, begin-drag, drag and end-drag.
/// A pointer that goes down on a 2D collider, with no UI graphic of another object above it,
/// also gets the IMouseHandler callbacks on the collider's object.
class EventSystem : public System {
 public:
  float dragThreshold = 10;     // screen pixels
  double multiClickTime = 0.3;  // seconds between the clicks of a double click

  void BeginFrame(World& world) override;
  /// Processes pointers now (BeginFrame does this each frame).
  void Process(World& world, const std::vector<PointerSample>& pointers);

  /// The running world's event system, or null.
  static EventSystem* current();
  /// Whether the pointer is over a UI graphic now.
  bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
  /// The state of a pointer seen this frame, or null.
  const PointerEventData* PointerData(int pointerId) const;

 private:
  struct PointerState {
    PointerEventData data;
    bool overUi = false;
    Ref<GameObject> mouseTarget;  // collider object that took the press (IMouseHandler)
  };
  void ProcessPointer(World& world, PointerState& state, const PointerSample& sample);
  void Press(World& world, PointerState& state, GameObject* colliderObject);
  void Release(PointerState& state, GameObject* colliderObject);
  void Drag(PointerState& state);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);

  std::map<int, PointerState> _pointers;
};

}  // namespace engine

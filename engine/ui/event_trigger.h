#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag
};

/// Listeners per pointer event, bound by a scene to an object that has no component of its
/// own for them. Like any handler, it takes those events for its object: a drag over an
/// object with a trigger goes to the trigger, not to a scroll view above it.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  using Listener = std::function<void(const PointerEventData&)>;

  int AddListener(EventTriggerType type, Listener listener);
  void RemoveAllListeners();

  void OnPointerEnter(const PointerEventData& e) override {
    Fire(EventTriggerType::PointerEnter, e);
  }
  void OnPointerExit(const PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
  void OnPointerDown(const PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
  void OnPointerUp(const PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
  void OnPointerClick(const PointerEventData& e) override {
    Fire(EventTriggerType::PointerClick, e);
  }
  void OnBeginDrag(const PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
  void OnDrag(const PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
  void OnEndDrag(const PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }

 private:
  static constexpr int kTypes = 8;
  void Fire(EventTriggerType type, const PointerEventData& e) const {
    _events[static_cast<int>(type)].Invoke(e);
  }
  UiEvent<const PointerEventData&> _events[kTypes];
};

}  // namespace engine

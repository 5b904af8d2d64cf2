#pragma once

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace ui_fixtures {

/// A root canvas; overlay by default. At the harness's 1280 x 768 screen one canvas unit is
/// one pixel and the canvas centre is the screen centre.
inline engine::Canvas& MakeCanvas(engine::World& w, const std::string& name = "Canvas",
                                  int sortingOrder = 0) {
  engine::GameObject& o = engine::CreateUIObject(w, name);
  auto& canvas = o.AddComponent<engine::Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

/// An image of the given size whose centre sits `offset` from its parent's centre.
inline engine::GameObject& MakeImage(engine::World& w, engine::Transform& parent,
                                     const std::string& name, engine::Vec2 offset = {},
                                     engine::Vec2 size = {100, 100}) {
  engine::GameObject& o = engine::CreateUIObject(w, name, &parent);
  engine::RectTransform& r = *engine::RectOf(o);
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(offset);
  o.AddComponent<engine::Image>();
  return o;
}

/// Writes "<object>.<event>" for every pointer and drag event it hears.
struct EventLog : engine::Component,
                  engine::IPointerEnterHandler,
                  engine::IPointerExitHandler,
                  engine::IPointerDownHandler,
                  engine::IPointerUpHandler,
                  engine::IPointerClickHandler,
                  engine::IBeginDragHandler,
                  engine::IDragHandler,
                  engine::IEndDragHandler {
  std::vector<std::string>* log;
  explicit EventLog(std::vector<std::string>* l) : log(l) {}
  void Note(const char* what) { log->push_back(gameObject().name + "." + what); }
  void OnPointerEnter(const engine::PointerEventData&) override { Note("enter"); }
  void OnPointerExit(const engine::PointerEventData&) override { Note("exit"); }
  void OnPointerDown(const engine::PointerEventData&) override { Note("down"); }
  void OnPointerUp(const engine::PointerEventData&) override { Note("up"); }
  void OnPointerClick(const engine::PointerEventData&) override { Note("click"); }
  void OnBeginDrag(const engine::PointerEventData&) override { Note("beginDrag"); }
  void OnDrag(const engine::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(const engine::PointerEventData&) override { Note("endDrag"); }
};

}  // namespace ui_fixtures

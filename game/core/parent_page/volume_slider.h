#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

/// A volume from 0 to 100 percent, set by pressing or dragging along the slider's track (its
/// own rect, left quiet, right loud) or stepped with the arrow keys through the parent's page.
class VolumeSlider : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler {
 public:
  static constexpr int KEY_STEP = 10;

  // Set in the prefab.
  engine::Ref<engine::Image> fill;          // a filled bar: its fill amount is the volume
  engine::Ref<engine::RectTransform> knob;  // placed along the track at the volume
  std::function<void(int)> onChanged;       // each time the volume changes

  int value() const { return _value; }
  /// Shows the volume without telling onChanged.
  void SetValueWithoutNotify(int percent);
  /// Moves the volume by `delta` percent, within 0..100.
  void Step(int delta) { Change(_value + delta); }

  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnBeginDrag(const engine::PointerEventData& eventData) override;
  void OnDrag(const engine::PointerEventData& eventData) override;

 private:
  void Follow(const engine::PointerEventData& eventData);
  void Change(int percent);
  void Show() const;

  int _value = 100;
};

}  // namespace game

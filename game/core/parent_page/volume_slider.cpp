#include "game/core/parent_page/volume_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycast.h"

namespace game {

namespace {
constexpr int FULL = 100;
}  // namespace

void VolumeSlider::SetValueWithoutNotify(int percent) {
  _value = std::clamp(percent, 0, FULL);
  Show();
}

void VolumeSlider::OnPointerDown(const engine::PointerEventData& eventData) {
  Follow(eventData);
}

void VolumeSlider::OnBeginDrag(const engine::PointerEventData& eventData) {
  Follow(eventData);
}

void VolumeSlider::OnDrag(const engine::PointerEventData& eventData) {
  Follow(eventData);
}

void VolumeSlider::Follow(const engine::PointerEventData& eventData) {
  const engine::RectTransform* track = engine::RectOf(gameObject());
  const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  engine::Vec2 local;
  if (!track || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                    *track, eventData.position, canvas ? canvas->eventCamera() : nullptr, local))
    return;
  const engine::Rect r = track->rect();
  if (r.width <= 0) return;
  const float share = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
  Change(static_cast<int>(std::lround(share * FULL)));
}

void VolumeSlider::Change(int percent) {
  percent = std::clamp(percent, 0, FULL);
  if (percent == _value) return;
  _value = percent;
  Show();
  if (onChanged) onChanged(_value);
}

void VolumeSlider::Show() const {
  const float share = static_cast<float>(_value) / FULL;
  if (engine::Image* bar = fill.Get()) bar->SetFillAmount(share);
  const engine::RectTransform* track = engine::RectOf(gameObject());
  if (engine::RectTransform* k = knob.Get(); k && track) {
    const engine::Rect r = track->rect();
    k->SetAnchoredPosition({r.x + share * r.width, k->anchoredPosition().y});
  }
}

}  // namespace game

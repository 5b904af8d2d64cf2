#include "game/core/menus/key_focus.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/input/input_state.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace game {

KeyFocus::Focusable KeyFocus::ForButton(engine::Button& button) {
  return {engine::RectOf(button.gameObject()),
          [target = engine::Ref<engine::Button>(button)] {
            if (target && target->IsInteractable()) target->onClick.Invoke();
          },
          nullptr};
}

KeyFocus::Focusable KeyFocus::ForToggle(engine::Toggle& toggle) {
  return {engine::RectOf(toggle.gameObject()),
          [target = engine::Ref<engine::Toggle>(toggle)] {
            if (target && target->IsInteractable()) target->SetIsOn(!target->isOn());
          },
          nullptr};
}

void KeyFocus::Restart() {
  _focused = 0;
  _keysUsed = false;
  _restartedFrame = engine::Time::frameCount();
  ShowFocus();
}

void KeyFocus::Update() {
  using engine::Input;
  using engine::KeyCode;
  if (focusables.empty() || engine::Time::frameCount() == _restartedFrame) return;
  if (keysElsewhere && keysElsewhere()) return;
  const bool up = Input::GetKeyDown(KeyCode::UpArrow);
  const bool down = Input::GetKeyDown(KeyCode::DownArrow);
  const int side = Input::GetKeyDown(KeyCode::RightArrow)  ? 1
                   : Input::GetKeyDown(KeyCode::LeftArrow) ? -1
                                                           : 0;
  const bool press = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
  if (!up && !down && side == 0 && !press) return;
  if (!_keysUsed) {
    _keysUsed = true;
    ShowFocus();
    return;
  }
  const Focusable& item = focusables[static_cast<size_t>(_focused)];
  if (press && item.press) {
    item.press();
  } else if (side != 0 && item.step) {
    item.step(side);
  } else if (up || down || side != 0) {
    MoveFocus(up || side < 0 ? -1 : 1);
  }
}

void KeyFocus::MoveFocus(int delta) {
  const int count = static_cast<int>(focusables.size());
  _focused = ((_focused + delta) % count + count) % count;
  ShowFocus();
}

void KeyFocus::ShowFocus() {
  engine::RectTransform* ring = focusRing.Get();
  if (!ring) return;
  ring->gameObject().SetActive(_keysUsed);
  if (!_keysUsed || focusables.empty()) return;
  const engine::RectTransform* target = focusables[static_cast<size_t>(_focused)].rect.Get();
  const auto* parent = dynamic_cast<const engine::RectTransform*>(ring->parent());
  if (!target || !parent) return;
  // The control's corners in the ring's parent, wherever the control hangs and is anchored.
  engine::Vec3 corners[4];
  target->GetWorldCorners(corners);
  const engine::Affine toParent = parent->WorldToLocal();
  engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (const engine::Vec3& corner : corners) {
    const engine::Vec3 p = toParent.Apply(corner);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  const engine::Rect area = parent->rect();
  ring->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  ring->SetAnchoredPosition({(low.x + high.x) / 2 - (area.x + area.width / 2),
                             (low.y + high.y) / 2 - (area.y + area.height / 2)});
  ring->SetSizeDelta({high.x - low.x + 2 * ringMargin, high.y - low.y + 2 * ringMargin});
}

}  // namespace game

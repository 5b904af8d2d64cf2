#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class RectTransform;
class Toggle;
}  // namespace engine

namespace game {

/// Lets the keys reach a screen's controls: up and down move the focus through them in order
/// (left and right too, unless the control takes steps, as a slider does), Return or Space
/// presses the control in focus. A ring shows where the focus is from the first key on; the
/// first key only shows it, so a key never presses something the player has not seen chosen,
/// and a pointer player never sees a ring. The back key is left to the screen.
class KeyFocus : public engine::Component {
 public:
  /// Something the keys can reach.
  struct Focusable {
    engine::Ref<engine::RectTransform> rect;
    std::function<void()> press;    // Return or Space
    std::function<void(int)> step;  // left (-1) and right (+1); none: they move the focus
  };
  static Focusable ForButton(engine::Button& button);
  static Focusable ForToggle(engine::Toggle& toggle);

  // Set in the scene.
  std::vector<Focusable> focusables;
  engine::Ref<engine::RectTransform> focusRing;  // placed around the control in focus
  float ringMargin = 10;                         // canvas units around the control
  /// While this answers true, something above the screen has the keys (a dialog).
  std::function<bool()> keysElsewhere;

  /// The focus back on the first control, the ring hidden until a key; the key of this frame
  /// (the one that opened the screen) is not heard.
  void Restart();
  int focused() const { return _focused; }

  void Update() override;

 private:
  void MoveFocus(int delta);
  void ShowFocus();

  int _focused = 0;
  bool _keysUsed = false;
  int _restartedFrame = -1;
};

}  // namespace game

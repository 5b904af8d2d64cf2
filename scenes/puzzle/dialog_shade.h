#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace scenes {

/// Put on a dialog: while the dialog is open, the shade it shares with the other dialogs shows
/// (dimming the screen and taking the taps meant for what lies behind). The play scene opens one
/// dialog at a time, so the shade goes when the dialog closes.
class ShadeWhileOpen : public engine::Component {
 public:
  engine::Ref<engine::GameObject> shade;

  void OnEnable() override { Show(true); }
  void OnDisable() override { Show(false); }

 private:
  void Show(bool shown) const;
};

}  // namespace scenes

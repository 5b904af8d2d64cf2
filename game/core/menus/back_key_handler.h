#pragma once

#include <functional>

#include "engine/core/component.h"

namespace game {

/// The back key (Escape, or a phone's back button) does what the screen's own back step is:
/// the menu's back button on the activity menu, the pause dialog in the play scene.
class BackKeyHandler : public engine::Component {
 public:
  /// Set in the scene; runs once each time the key goes down.
  std::function<void()> onBack;

  void Update() override;
};

}  // namespace game

#pragma once

#include "engine/core/component.h"

namespace game {

/// The title page: keeps the screen awake and leads on to the activity menu.
class FirstPageHandler : public engine::Component {
 public:
  static constexpr const char* NEXT_SCENE = "ActivityMenuScene";
  static constexpr float FADE_SPEED = 3;  // a third of a second to black, the same back

  /// Asks the screen never to dim or sleep while the game runs.
  void Start() override;
  /// The play button: a click, a black fade to the activity menu, and the "flow" event.
  void OnPlayClicked();
};

}  // namespace game

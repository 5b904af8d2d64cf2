#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

/// A back button that leaves for a named scene behind a quick black fade.
class BackButtonHandler : public engine::Component {
 public:
  static constexpr float FADE_SPEED = 10;  // a tenth of a second each way

  /// Bound in the scene with the scene to go back to.
  void OnBackClicked(const std::string& backToScene);
};

}  // namespace game

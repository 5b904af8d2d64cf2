#pragma once

#include "engine/core/component.h"

namespace game {

/// The pop animation of a bubble, played when its animator's "play" turns true: the bubble
/// swells and fades out, then is removed.
class BubblePop : public engine::Component {
 public:
  static constexpr float POP_SECONDS = 0.25f;
  static constexpr float POP_GROWTH = 1.6f;

  void Awake() override;
  void Pop();

 private:
  bool _popping = false;
};

}  // namespace game

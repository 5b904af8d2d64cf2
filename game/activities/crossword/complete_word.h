#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

/// A small settle-in animation: when its object starts it shrinks to 0.8 of its size over one
/// second, swinging back a little first.
class CompleteWord : public engine::Component {
 public:
  static constexpr engine::Vec3 END_SCALE{0.8f, 0.8f, 0.8f};
  static constexpr float SECONDS = 1;

  void Start() override;
};

}  // namespace game

#pragma once

#include "game/core/progress/activity_data.h"

namespace game {

/// Progress of cube faces.
class CubeActivityData : public ActivityData {
 public:
  CubeActivityData() { numLevels = 40; }
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class HorizontalInfiniteBg;

/// Layers of endless background moving at their own speeds: the farther, the slower.
class ParallelBackground : public engine::Component {
 public:
  std::vector<engine::Ref<HorizontalInfiniteBg>> bgs;
  std::vector<float> speeds;  // one per layer

  /// The fastest layer travels `distance`, the others in proportion to their speeds.
  void MoveLeft(float distance);
  void Stop();
};

}  // namespace game

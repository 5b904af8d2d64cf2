#pragma once

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace game {

/// The row of score marks of a spot-the-difference level: one mark per difference, turned into
/// a tick as differences are found, from the first mark on, whichever difference it was.
class ScoreManager : public engine::Component {
 public:
  static constexpr const char* TICK_PICTURE = "DifferenceActivity/true";

  /// One mark: an object with a UI image. Set in the scene.
  engine::Prefab scoreImageTemplate;

  /// Rebuilds the row with `num` untouched marks; the row's layout places them.
  void Set(int num);
  /// Turns the next mark into a tick.
  void OnDiffFound();

  int nextScore() const { return _nextScore; }

 private:
  int _nextScore = 0;
};

}  // namespace game

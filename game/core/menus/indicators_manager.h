#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace game {

/// The row of page dots under the level pages. A dot has two children: 0 its look when not
/// selected, 1 its look when selected.
class IndicatorsManager : public engine::Component {
 public:
  engine::Prefab dotTemplate;  // set in the scene

  /// Makes `num` dots as children, in order.
  void CreateIndicators(int num);
  /// Selects dot `num` and deselects every other child.
  void SetIndicator(int num);
  /// Removes every child at once, so new dots can be counted right away.
  void ClearIndicators();

  int DotCount() const { return static_cast<int>(_indicators.size()); }

 private:
  std::vector<engine::Ref<engine::GameObject>> _indicators;
};

}  // namespace game

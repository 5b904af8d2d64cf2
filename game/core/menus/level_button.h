#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace game {

/// One level button of a page: it starts at its plain size, whatever scale its template had.
class LevelButton : public engine::Component {
 public:
  void Start() override { transform().localScale = {1, 1, 1}; }
};

}  // namespace game

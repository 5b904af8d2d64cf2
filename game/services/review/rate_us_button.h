#pragma once

#include "engine/core/component.h"

namespace game {

/// Behind the rate button: opens this app's page in the store.
class RateUsButton : public engine::Component {
 public:
  void OnClick();
};

}  // namespace game

#pragma once

#include "engine/core/component.h"

namespace game {

/// Sets the ad network up for a children's audience when it starts: ads rated G only.
class AdsStartup : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game

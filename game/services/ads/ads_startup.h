#pragma once

#include "engine/core/component.h"

namespace platform {
class AdNetwork;
}

namespace game {

/// Starts the ad network for a children's audience: ads rated G only. Every part of the game
/// that shows ads starts it this way.
void StartAdNetwork(platform::AdNetwork& network);

/// Sets the ad network up for a children's audience when it starts: ads rated G only.
class AdsStartup : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game

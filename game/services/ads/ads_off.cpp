#include "game/services/ads/ads_off.h"

#include "engine/core/world.h"
#include "platform/ad_network.h"

namespace game {

bool AdsOff(const engine::World& world) {
  const auto* network = world.Get<platform::AdNetwork>();
  return !network || network->adsOff();
}

}  // namespace game

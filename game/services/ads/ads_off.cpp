#include "game/services/ads/ads_off.h"

#include "engine/core/world.h"
#include "platform/ad_network.h"

namespace game {

bool AdsOff() {
  const auto* network =
      engine::World::HasCurrent() ? engine::World::Current().Get<platform::AdNetwork>() : nullptr;
  return !network || network->adsOff();
}

}  // namespace game

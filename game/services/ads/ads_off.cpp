/*
 * Asks the running world's ad network; having no world counts as having no network.
 */
#include "game/services/ads/ads_off.h"

#include "engine/core/world.h"
#include "engine/services/ad_network.h"

namespace game {

bool AdsOff() {
  const auto* network =
      engine::World::HasCurrent() ? engine::World::Current().Get<engine::AdNetwork>() : nullptr;
  return !network || network->adsOff();
}

}  // namespace game

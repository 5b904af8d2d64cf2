#include "game/services/ads/ads_startup.h"

#include <string>

#include "game/services/service_lookup.h"
#include "platform/ad_network.h"

namespace game {

void AdsStartup::Start() {
  auto* network = FindService<platform::AdNetwork>(world(), "ad network");
  if (!network) return;
  platform::RequestConfiguration configuration;
  configuration.maxAdContentRating = std::string(platform::MaxAdContentRating::G);
  network->SetRequestConfiguration(configuration);
  network->Initialize([](const platform::InitializationStatus&) {});
}

}  // namespace game

#include "game/services/ads/ads_startup.h"

#include <string>

#include "game/services/service_lookup.h"
#include "platform/ad_network.h"

namespace game {

void StartAdNetwork(platform::AdNetwork& network) {
  platform::RequestConfiguration configuration;
  configuration.maxAdContentRating = std::string(platform::MaxAdContentRating::G);
  network.SetRequestConfiguration(configuration);
  network.Initialize([](const platform::InitializationStatus&) {});
}

void AdsStartup::Start() {
  if (auto* network = FindService<platform::AdNetwork>(world(), "ad network"))
    StartAdNetwork(*network);
}

}  // namespace game

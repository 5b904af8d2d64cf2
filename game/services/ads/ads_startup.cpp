#include "game/services/ads/ads_startup.h"

#include <string>

#include "engine/services/ad_network.h"
#include "game/services/service_lookup.h"

namespace game {

void StartAdNetwork(engine::AdNetwork& network) {
  engine::RequestConfiguration configuration;
  configuration.maxAdContentRating = std::string(engine::MaxAdContentRating::G);
  network.SetRequestConfiguration(configuration);
  network.Initialize([](const engine::InitializationStatus&) {});
}

void AdsStartup::Start() {
  if (auto* network = FindService<engine::AdNetwork>("ad network")) StartAdNetwork(*network);
}

}  // namespace game

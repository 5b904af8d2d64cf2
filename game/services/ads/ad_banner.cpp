#include "game/services/ads/ad_banner.h"

#include "engine/services/ad_network.h"
#include "game/services/service_lookup.h"

namespace game {

void AdBanner::Start() {
  if (!bannerView) RequestBanner();
}

void AdBanner::OnDestroy() {
  if (!bannerView) return;
  bannerView->Destroy();
  bannerView.reset();
}

void AdBanner::RequestBanner() {
  auto* network = FindService<engine::AdNetwork>("ad network");
  if (!network) return;
  bannerView = network->CreateBanner(CurrentServiceSettings().bannerAdUnitId,
                                     engine::AdSize::Banner(), engine::AdPosition::Bottom);
  bannerView->LoadAd(engine::AdRequest{});
}

}  // namespace game

#include "game/services/ads/ad_banner.h"

#include "engine/core/world.h"
#include "engine/services/ad_network.h"
#include "game/services/ads/banner_strip.h"
#include "game/services/service_lookup.h"

namespace game {

namespace {
constexpr engine::AdSize BANNER_SIZE = engine::AdSize::Banner();
}  // namespace

void AdBanner::OnEnable() {
  KeepBannerStrip(world(), engine::AdPosition::Bottom, BANNER_SIZE);
}

void AdBanner::OnDisable() {
  FreeBannerStrip(world(), engine::AdPosition::Bottom);
}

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
  bannerView = network->CreateBanner(CurrentServiceSettings().bannerAdUnitId, BANNER_SIZE,
                                     engine::AdPosition::Bottom);
  bannerView->LoadAd(engine::AdRequest{});
}

}  // namespace game

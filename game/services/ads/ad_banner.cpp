#include "game/services/ads/ad_banner.h"

#include "engine/core/world.h"
#include "game/services/ads/banner_strip.h"
#include "game/services/service_lookup.h"
#include "platform/ad_network.h"

namespace game {

namespace {
constexpr platform::AdSize BANNER_SIZE = platform::AdSize::Banner();
}  // namespace

void AdBanner::OnEnable() {
  KeepBannerStrip(world(), platform::AdPosition::Bottom, BANNER_SIZE);
}

void AdBanner::OnDisable() {
  FreeBannerStrip(world(), platform::AdPosition::Bottom);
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
  auto* network = FindService<platform::AdNetwork>(world(), "ad network");
  if (!network) return;
  bannerView = network->CreateBanner(CurrentServiceSettings(world()).bannerAdUnitId, BANNER_SIZE,
                                     platform::AdPosition::Bottom);
  bannerView->LoadAd(platform::AdRequest{});
}

}  // namespace game

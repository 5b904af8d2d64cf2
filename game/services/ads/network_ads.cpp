#include "game/services/ads/network_ads.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/ads/ad_cover.h"
#include "game/services/ads/ads_startup.h"
#include "game/services/ads/banner_strip.h"
#include "game/services/service_lookup.h"
#include "platform/ad_network.h"

namespace game {

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

platform::AdNetwork* Network(engine::World& world) {
  return game::FindService<platform::AdNetwork>(world, "ad network");
}

}  // namespace

void NetworkAds::Start() {
  const std::string appId = Trimmed(androidAppId);
  if (appId.empty()) engine::Log::Warning("App ID is undefined");
  platform::AdNetwork* network = Network(world());
  if (!network) return;
  // The puzzle side may have started the network already; it is started once per run.
  if (!network->initialized()) StartAdNetwork(*network);
  RequestInterstitialAd();
  RequestRewardBasedVideoAd();
}

void NetworkAds::OnDestroy() {
  DestroyBannerAd();
  DestroyInterstitialAd();
  if (rewardBasedVideoAd) rewardBasedVideoAd->Destroy();
  rewardBasedVideoAd.reset();
}

platform::AdRequest NetworkAds::CreateRequest() const {
  if (testMode) engine::Log::Info("Ad request with test device " + testDeviceID);
  return platform::AdRequest{};
}

std::shared_ptr<platform::InterstitialAd> NetworkAds::LoadFullScreen(
    const std::string& unit, std::shared_ptr<platform::InterstitialAd> NetworkAds::*slot) {
  platform::AdNetwork* network = Network(world());
  if (!network) return nullptr;
  if (this->*slot) (this->*slot)->Destroy();
  auto ad = network->CreateInterstitial(unit);
  ad->OnAdFailedToLoad.Subscribe([](const platform::InterstitialAd&, const auto& e) {
    engine::Log::Info("Drawing ad failed to load: " + e.message);
  });
  ad->OnAdClosed.Subscribe([this, slot](const platform::InterstitialAd&, const auto&) {
    // The closed ad stays alive until its handlers have run; a fresh one is loaded for next time.
    [[maybe_unused]] const auto closing = this->*slot;
    if (slot == &NetworkAds::interstitialAd)
      RequestInterstitialAd();
    else
      RequestRewardBasedVideoAd();
  });
  ad->LoadAd(CreateRequest());
  this->*slot = ad;
  return ad;
}

void NetworkAds::RequestInterstitialAd() {
  const std::string unit = Trimmed(androidInterstitialAdUnitID);
  if (unit.empty()) return;
  if (LoadFullScreen(unit, &NetworkAds::interstitialAd))
    engine::Log::Info("interstitialAd Requested");
}

void NetworkAds::RequestRewardBasedVideoAd() {
  const std::string unit = Trimmed(androidRewardBasedVideoAdUnitID);
  if (!unit.empty()) LoadFullScreen(unit, &NetworkAds::rewardBasedVideoAd);
}

void NetworkAds::RequestBannerAd(platform::AdPosition adPostion) {
  const std::string unit = Trimmed(androidBannerAdUnitID);
  if (unit.empty()) return;
  platform::AdNetwork* network = Network(world());
  if (!network) return;
  DestroyBannerAd();
  const platform::AdSize size = platform::AdSize::Banner();
  KeepBannerStrip(gameObject().world(), adPostion, size);
  bannerView = network->CreateBanner(unit, size, adPostion);
  bannerView->OnAdLoaded.Subscribe(
      [this](const platform::BannerView&, const platform::AdEventArgs&) { ShowBannerAd(); });
  bannerView->LoadAd(CreateRequest());
  engine::Log::Info("Banner Requested");
}

void NetworkAds::ShowBannerAd() {
  // A loaded banner is on the screen already; this only tells the developer.
  if (bannerView) engine::Log::Info("Show bannerView");
}

void NetworkAds::ShowInterstitialAd(const std::function<void()>& onShowAdsEvent) {
  if (!interstitialAd || !interstitialAd->IsLoaded()) return;
  if (!game::AdMayOpenNow(gameObject().world())) return;  // a finger is on the picture
  if (onShowAdsEvent) onShowAdsEvent();
  interstitialAd->Show();
}

void NetworkAds::ShowRewardBasedVideoAd(const std::function<void()>& onShowAdsEvent) {
  if (!rewardBasedVideoAd || !rewardBasedVideoAd->IsLoaded()) return;
  if (!game::AdMayOpenNow(gameObject().world())) return;
  if (onShowAdsEvent) onShowAdsEvent();
  rewardBasedVideoAd->Show();
}

void NetworkAds::DestroyBannerAd() {
  if (!bannerView) return;
  FreeBannerStrip(gameObject().world(), bannerView->position());
  bannerView->Destroy();
  bannerView.reset();
}

void NetworkAds::DestroyInterstitialAd() {
  if (interstitialAd) interstitialAd->Destroy();
  interstitialAd.reset();
}

}  // namespace game

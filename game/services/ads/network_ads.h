#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "game/services/ads/drawing_ad_settings.h"
#include "platform/banner_view.h"
#include "platform/interstitial_ad.h"

namespace game {

/// The drawing section's first ad network, on the game's ad network: it keeps one interstitial
/// and one rewarded video loaded and makes a banner on request. Every identifier is a setting;
/// an empty one makes its request do nothing.
class NetworkAds : public engine::Component, public NetworkAdsIds {
 public:
  std::shared_ptr<platform::BannerView> bannerView;
  std::shared_ptr<platform::InterstitialAd> interstitialAd;
  /// The simulated network shows a rewarded video as a full-screen card, like an interstitial.
  std::shared_ptr<platform::InterstitialAd> rewardBasedVideoAd;

  void Start() override;
  void OnDestroy() override;

  void RequestInterstitialAd();
  void RequestRewardBasedVideoAd();
  void RequestBannerAd(platform::AdPosition adPostion);
  void ShowBannerAd();
  /// Shows the ad if it is loaded, raising `onShowAdsEvent` first; otherwise nothing.
  void ShowInterstitialAd(const std::function<void()>& onShowAdsEvent);
  void ShowRewardBasedVideoAd(const std::function<void()>& onShowAdsEvent);
  void DestroyBannerAd();
  void DestroyInterstitialAd();

 private:
  platform::AdRequest CreateRequest() const;
  /// A full-screen ad for the unit, loaded, that loads a fresh one of its kind once it closes.
  std::shared_ptr<platform::InterstitialAd> LoadFullScreen(
      const std::string& unit, std::shared_ptr<platform::InterstitialAd> NetworkAds::*slot);
};

}  // namespace game

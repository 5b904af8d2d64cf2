#include "game/services/ads/interstitial_ads.h"

#include "game/services/ads/ad_cover.h"
#include "game/services/analytics/analytics.h"
#include "game/services/service_lookup.h"
#include "platform/ad_network.h"

namespace game {

void InterstitialAds::Start() {
  RequestInterstitial();
}

void InterstitialAds::OnDestroy() {
  if (!interstitial) return;
  interstitial->OnAdClosed.Unsubscribe(_closeSubscription);
  interstitial->Destroy();
  interstitial.reset();
}

void InterstitialAds::RequestInterstitial() {
  auto* network = FindService<platform::AdNetwork>(world(), "ad network");
  if (!network) return;
  interstitial = network->CreateInterstitial(CurrentServiceSettings(world()).interstitialAdUnitId);
  interstitial->LoadAd(platform::AdRequest{});
}

void InterstitialAds::ShowInterstitial(std::function<void()> onClosedAction) {
  _onClosedAction = std::move(onClosedAction);
  if (interstitial && !interstitial->OnAdClosed.IsSubscribed(_closeSubscription)) {
    _closeSubscription = interstitial->OnAdClosed.Subscribe(
        [this](const platform::InterstitialAd& sender, const platform::AdEventArgs& e) {
          CloseEventHandler(sender, e);
        });
  }
  ShowInterstitialAd();
}

void InterstitialAds::ShowInterstitialAd() {
  if (interstitial && interstitial->IsLoaded() && AdMayOpenNow(world())) {
    interstitial->Show();
    // The network shows one card at a time; if it refused this one, go on without it.
    if (interstitial->IsShowing()) {
      Analytics::LogEvent(world(), "interstetial_shown");
      return;
    }
  }
  RunClosedAction();
}

void InterstitialAds::CloseEventHandler(const platform::InterstitialAd& /*sender*/,
                                        const platform::AdEventArgs& /*e*/) {
  if (interstitial) interstitial->OnAdClosed.Unsubscribe(_closeSubscription);
  RunClosedAction();
}

void InterstitialAds::RunClosedAction() {
  // A copy: the action may store a new one (a dialog asking for the next ad) while it runs.
  std::function<void()> action = _onClosedAction;
  if (action) action();
}

}  // namespace game

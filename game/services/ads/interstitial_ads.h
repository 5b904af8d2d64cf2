#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "platform/event.h"
#include "platform/interstitial_ad.h"

namespace game {

/// Holds the one interstitial of a play-scene visit, shown by the dialogs between a button
/// press and what follows it. Loaded once when the component starts and never reloaded, so a
/// visit shows at most one interstitial; once it is used up every request runs its action at
/// once. No flow ever waits for an ad that is not there, nor opens one while a press is held.
class InterstitialAds : public engine::Component {
 public:
  std::shared_ptr<platform::InterstitialAd> interstitial;

  void Start() override;
  void OnDestroy() override;

  /// Creates the interstitial for its ad unit and loads it.
  void RequestInterstitial();
  /// Stores the action, listens for the ad's close (once at a time) and shows the ad: the
  /// action runs when the ad closes, or at once when no ad is ready.
  void ShowInterstitial(std::function<void()> onClosedAction);
  void ShowInterstitialAd();
  /// The ad closed: stop listening, then run the stored action.
  void CloseEventHandler(const platform::InterstitialAd& sender, const platform::AdEventArgs& e);

 private:
  void RunClosedAction();

  std::function<void()> _onClosedAction;
  platform::EventSubscription _closeSubscription;
};

}  // namespace game

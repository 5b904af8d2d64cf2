#include "platform/interstitial_ad.h"

#include "engine/core/log.h"
#include "platform/ad_network.h"

namespace platform {

void InterstitialAd::Show() {
  if (_state != State::Loaded) {
    engine::Log::Warning("ads: interstitial " + adUnitId() + " is not loaded; nothing shown");
    return;
  }
  if (_network.BeginShow(*this)) _state = State::Showing;
}

void InterstitialAd::LoadFinished(bool filled, const std::string& message) {
  if (filled) {
    _state = State::Loaded;
    OnAdLoaded.Raise(*this, {});
  } else {
    _state = State::Idle;
    OnAdFailedToLoad.Raise(*this, {message});
  }
}

void InterstitialAd::Closed() {
  _state = State::Used;
}

void InterstitialAd::Destroyed() {
  _state = State::Used;
}

}  // namespace platform

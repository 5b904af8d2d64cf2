#include "platform/interstitial_ad.h"

#include "engine/core/log.h"
#include "platform/ad_network.h"

namespace platform {

void InterstitialAd::Show() {
  if (state_ != State::Loaded) {
    engine::Log::Warning("ads: interstitial " + adUnitId() + " is not loaded; nothing shown");
    return;
  }
  if (network_.BeginShow(*this)) state_ = State::Showing;
}

void InterstitialAd::LoadFinished(bool filled, const std::string& message) {
  if (filled) {
    state_ = State::Loaded;
    OnAdLoaded.Raise(*this, {});
  } else {
    state_ = State::Idle;
    OnAdFailedToLoad.Raise(*this, {message});
  }
}

void InterstitialAd::Closed() {
  state_ = State::Used;
}

void InterstitialAd::Destroyed() {
  state_ = State::Used;
}

}  // namespace platform

#pragma once

#include <functional>

#include "platform/ad_types.h"

namespace platform {

class BannerView;

/// Draws what the ad network shows: the full-screen interstitial card and banner strips. The
/// network decides when; the presenter only builds and removes the pictures, and reports a tap
/// on the card's close button. Without a presenter the network runs its logic unseen (tests).
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void ShowInterstitialCard(std::function<void()> closePressed) = 0;
  virtual void HideInterstitialCard() = 0;
  virtual void ShowBanner(const BannerView& banner) = 0;
  virtual void HideBanner(const BannerView& banner) = 0;
};

}  // namespace platform

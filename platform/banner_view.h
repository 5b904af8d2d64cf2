#pragma once

#include "platform/ad.h"

namespace platform {

/// A banner strip at the top or bottom of the screen; it shows once loaded, until destroyed.
class BannerView : public Ad {
 public:
  BannerView(AdNetwork& network, std::string adUnitId, AdSize size, AdPosition position)
      : Ad(network, std::move(adUnitId)), size_(size), position_(position) {}
  ~BannerView() override { Destroy(); }

  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool IsVisible() const { return visible_; }

  // Raised on the main thread, at the start of a frame.
  Event<const BannerView&, const AdEventArgs&> OnAdLoaded;
  Event<const BannerView&, const AdFailedToLoadEventArgs&> OnAdFailedToLoad;

 private:
  void LoadFinished(bool filled, const std::string& message) override;
  void Destroyed() override;

  AdSize size_;
  AdPosition position_;
  bool visible_ = false;
};

}  // namespace platform

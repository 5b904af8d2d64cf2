#pragma once

#include "platform/ad.h"

namespace platform {

/// A banner strip at the top or bottom of the screen; it shows once loaded, until destroyed.
class BannerView : public Ad {
 public:
  BannerView(AdNetwork& network, std::string adUnitId, AdSize size, AdPosition position)
      : Ad(network, std::move(adUnitId)), _size(size), _position(position) {}
  ~BannerView() override { Destroy(); }

  AdSize size() const { return _size; }
  AdPosition position() const { return _position; }
  bool IsVisible() const { return _visible; }

  // Raised on the main thread, at the start of a frame.
  Event<const BannerView&, const AdEventArgs&> OnAdLoaded;
  Event<const BannerView&, const AdFailedToLoadEventArgs&> OnAdFailedToLoad;

 private:
  void LoadFinished(bool filled, const std::string& message) override;
  void Destroyed() override;

  AdSize _size;
  AdPosition _position;
  bool _visible = false;
};

}  // namespace platform

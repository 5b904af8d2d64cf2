#include "platform/banner_view.h"

#include "platform/ad_network.h"

namespace platform {

void BannerView::LoadFinished(bool filled, const std::string& message) {
  if (!filled) {
    OnAdFailedToLoad.Raise(*this, {message});
    return;
  }
  if (!_visible) {
    _visible = true;
    if (_network.presenter()) _network.presenter()->ShowBanner(*this);
  }
  OnAdLoaded.Raise(*this, {});
}

void BannerView::Destroyed() {
  if (!_visible) return;
  _visible = false;
  if (_network.presenter()) _network.presenter()->HideBanner(*this);
}

}  // namespace platform

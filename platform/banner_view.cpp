#include "platform/banner_view.h"

#include "platform/ad_network.h"

namespace platform {

void BannerView::LoadFinished(bool filled, const std::string& message) {
  if (!filled) {
    OnAdFailedToLoad.Raise(*this, {message});
    return;
  }
  if (!visible_) {
    visible_ = true;
    if (network_.presenter()) network_.presenter()->ShowBanner(*this);
  }
  OnAdLoaded.Raise(*this, {});
}

void BannerView::Destroyed() {
  if (!visible_) return;
  visible_ = false;
  if (network_.presenter()) network_.presenter()->HideBanner(*this);
}

}  // namespace platform

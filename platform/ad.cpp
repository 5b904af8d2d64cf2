#include "platform/ad.h"

#include "platform/ad_network.h"

namespace platform {

void Ad::LoadAd(const AdRequest& /*request*/) {
  if (!destroyed_) network_.RequestLoad(*this);
}

void Ad::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  network_.Forget(*this);
  Destroyed();
}

}  // namespace platform

#include "platform/ad.h"

#include "platform/ad_network.h"

namespace platform {

void Ad::LoadAd(const AdRequest& /*request*/) {
  if (!_destroyed) _network.RequestLoad(*this);
}

void Ad::Destroy() {
  if (_destroyed) return;
  _destroyed = true;
  _network.Forget(*this);
  Destroyed();
}

}  // namespace platform

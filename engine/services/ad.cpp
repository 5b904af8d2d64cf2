/*
 * Hands loads to the network until the ad is destroyed; ending it twice does nothing more.
 */
#include "engine/services/ad.h"

#include "engine/services/ad_network.h"

namespace engine {

void Ad::LoadAd(const AdRequest& /*request*/) {
  if (!destroyed_) network_.RequestLoad(*this);
}

void Ad::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  network_.Forget(*this);
  Destroyed();
}

}  // namespace engine

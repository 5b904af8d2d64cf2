#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/services/banner_view.h"

namespace game {

/// Keeps a banner at the bottom of its scene while the component lives.
class AdBanner : public engine::Component {
 public:
  std::shared_ptr<engine::BannerView> bannerView;

  void Start() override;
  void OnDestroy() override;
  /// Creates a standard banner for the banner ad unit at the bottom of the screen and loads it.
  void RequestBanner();
};

}  // namespace game

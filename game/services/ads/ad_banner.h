#pragma once

#include <memory>

#include "engine/core/component.h"
#include "platform/banner_view.h"

namespace game {

/// Keeps a banner at the bottom of its scene while the component lives. While it is enabled
/// (and ads are on) the banner's strip is kept out of the screen's layout area from the
/// scene's first frame, loaded or not, so no button sits under the banner and nothing jumps
/// when it comes.
class AdBanner : public engine::Component {
 public:
  std::shared_ptr<platform::BannerView> bannerView;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;
  /// Creates a standard banner for the banner ad unit at the bottom of the screen and loads it.
  void RequestBanner();
};

}  // namespace game

#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/services/ads/drawing_ad_settings.h"

namespace engine {
class World;
}

namespace game {

class NetworkAds;

/// Decides, for each moment of the drawing section, which ad to show through which network,
/// from the packages of the settings. One for the whole run, kept across scene changes. Only
/// the first network exists; entries of the other two are read and skipped.
class AdsManager : public engine::Component {
 public:
  engine::Ref<NetworkAds> networkAds;
  std::vector<AdPackage> adPackages;

  /// The run's manager, or null before the first drawing scene.
  static AdsManager* instance(engine::World& world);
  /// The run's manager, made from the settings on a kept object if there is none yet.
  static AdsManager& FindOrCreate(engine::World& world);

  /// For each enabled package in order: its first entry for `evt`, if enabled, is shown.
  void ShowAdvertisement(AdPackage::AdEvent::Event evt,
                         const std::function<void()>& onShowAdsEvent = {});
  void NetworkAdsAdvertisement(const AdPackage::AdEvent& adEvent,
                               const std::function<void()>& onShowAdsEvent);
  /// Takes the first network's banner off the screen.
  void HideAdvertisement();
};

}  // namespace game

#include "game/services/ads/ads_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/ads/network_ads.h"
#include "game/services/service_lookup.h"

namespace game {

namespace {

using Event = AdPackage::AdEvent::Event;
using Type = AdPackage::AdEvent::Type;

struct AdsSlot {
  engine::Ref<AdsManager> manager;
};

// A kind of ad is configured when either platform's identifier is filled in.
bool Defined(const std::string& android, const std::string& ios) {
  return !android.empty() || !ios.empty();
}

void Undefined(const char* kind) {
  engine::Log::Warning(std::string("The ") + kind + " ad unit is not defined");
}

}  // namespace

AdsManager* AdsManager::instance(engine::World& world) {
  return world.RunState<AdsSlot>().manager.Get();
}

AdsManager& AdsManager::FindOrCreate(engine::World& world) {
  if (AdsManager* kept = instance(world)) return *kept;
  std::vector<std::string> problems;
  DrawingAdSettings settings =
      ParseDrawingAdSettings(game::CurrentServiceSettings(world).drawingAds, problems);
  for (const std::string& problem : problems) engine::Log::Warning(problem);
  AdsManager* made = nullptr;
  world.Build([&] {
    engine::GameObject& holder = world.CreateObject("AdsManager");
    world.DontDestroyOnLoad(holder);
    auto& network = holder.AddComponent<NetworkAds>();
    static_cast<NetworkAdsIds&>(network) = settings.networkAds;
    made = &holder.AddComponent<AdsManager>();
    made->networkAds = network;
    made->adPackages = std::move(settings.adPackages);
  });
  world.RunState<AdsSlot>().manager = made;
  return *made;
}

void AdsManager::ShowAdvertisement(Event evt, const std::function<void()>& onShowAdsEvent) {
  for (const AdPackage& package : adPackages) {
    if (!package.isEnabled) continue;
    for (const AdPackage::AdEvent& entry : package.adEvents) {
      if (entry.evt != evt) continue;
      // Only the first entry for the moment counts, enabled or not.
      if (entry.isEnabled && package.package == AdPackage::Package::MOBILE_ADS)
        NetworkAdsAdvertisement(entry, onShowAdsEvent);
      break;
    }
  }
}

void AdsManager::NetworkAdsAdvertisement(const AdPackage::AdEvent& adEvent,
                                         const std::function<void()>& onShowAdsEvent) {
  NetworkAds* ads = networkAds.Get();
  if (!ads) return;
  switch (adEvent.type) {
    case Type::BANNER:
      if (!Defined(ads->androidBannerAdUnitID, ads->IOSBannerAdUnitID)) return Undefined("banner");
      ads->RequestBannerAd(adEvent.adPostion);
      return;
    case Type::INTERSTITIAL:
      if (!Defined(ads->androidInterstitialAdUnitID, ads->IOSInterstitialAdUnitID))
        return Undefined("interstitial");
      ads->ShowInterstitialAd(onShowAdsEvent);
      return;
    case Type::RewardBasedVideo:
      if (!Defined(ads->androidRewardBasedVideoAdUnitID, ads->IOSRewardBasedVideoAdUnitID))
        return Undefined("rewarded video");
      ads->ShowRewardBasedVideoAd(onShowAdsEvent);
      return;
  }
}

void AdsManager::HideAdvertisement() {
  NetworkAds* ads = networkAds.Get();
  if (!ads) return;
  for (const AdPackage& package : adPackages) {
    if (!package.isEnabled || package.package != AdPackage::Package::MOBILE_ADS) continue;
    if (!Defined(ads->androidBannerAdUnitID, ads->IOSBannerAdUnitID)) return Undefined("banner");
    ads->DestroyBannerAd();
  }
}

}  // namespace game

#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ad_types.h"

namespace game {

/// One ad network of the drawing section and what it shows at each of the section's moments.
struct AdPackage {
  struct AdEvent {
    enum class Event { ON_SHOW_TRASH_DIALOG = 0, ON_LOAD_ALBUM_SCENE = 1, ON_LOAD_GAME_SCENE = 2 };
    enum class Type { BANNER = 0, INTERSTITIAL = 1, RewardBasedVideo = 2 };

    Event evt = Event::ON_LOAD_ALBUM_SCENE;
    Type type = Type::BANNER;
    platform::AdPosition adPostion = platform::AdPosition::Bottom;
    bool isEnabled = false;
  };
  enum class Package { MOBILE_ADS = 0, SECOND_NETWORK = 1, THIRD_NETWORK = 2 };

  bool isEnabled = false;
  std::vector<AdEvent> adEvents;
  Package package = Package::MOBILE_ADS;
};

/// The identifiers the first network asks the ads SDK with. Requests use the Android ones; the
/// iOS ones only count when checking whether an ad kind is configured at all.
struct NetworkAdsIds {
  std::string androidAppId, IOSAppId;
  std::string androidBannerAdUnitID, IOSBannerAdUnitID;
  std::string androidInterstitialAdUnitID, IOSInterstitialAdUnitID;
  std::string androidRewardBasedVideoAdUnitID, IOSRewardBasedVideoAdUnitID;
  bool testMode = false;
  std::string testDeviceID;
};

/// The drawing section's ad settings: the "drawingAds" object of the services file.
struct DrawingAdSettings {
  NetworkAdsIds networkAds;
  std::vector<AdPackage> adPackages;
};

/// Reads the settings. Entries with unknown names or wrong types are left out and named in
/// `problems`; nothing throws, and a missing object gives no packages (no ads).
DrawingAdSettings ParseDrawingAdSettings(const nlohmann::json& section,
                                         std::vector<std::string>& problems);

}  // namespace game

#include "game/services/ads/drawing_ad_settings.h"

#include <optional>
#include <string_view>
#include <utility>

namespace game {

namespace {

using nlohmann::json;
using Event = AdPackage::AdEvent::Event;
using Type = AdPackage::AdEvent::Type;

template <class T>
using Names = std::initializer_list<std::pair<std::string_view, T>>;

const Names<Event> kEvents = {{"ON_SHOW_TRASH_DIALOG", Event::ON_SHOW_TRASH_DIALOG},
                              {"ON_LOAD_ALBUM_SCENE", Event::ON_LOAD_ALBUM_SCENE},
                              {"ON_LOAD_GAME_SCENE", Event::ON_LOAD_GAME_SCENE}};
const Names<Type> kTypes = {{"BANNER", Type::BANNER},
                            {"INTERSTITIAL", Type::INTERSTITIAL},
                            {"RewardBasedVideo", Type::RewardBasedVideo}};
const Names<platform::AdPosition> kPositions = {{"Top", platform::AdPosition::Top},
                                                {"Bottom", platform::AdPosition::Bottom}};
const Names<AdPackage::Package> kPackages = {{"MOBILE_ADS", AdPackage::Package::MOBILE_ADS},
                                             {"SECOND_NETWORK", AdPackage::Package::SECOND_NETWORK},
                                             {"THIRD_NETWORK", AdPackage::Package::THIRD_NETWORK}};

template <class T>
std::optional<T> Named(const json& object, const char* key, const Names<T>& names) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  for (const auto& [name, value] : names)
    if (it->get<std::string>() == name) return value;
  return std::nullopt;
}

bool Flag(const json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

std::string Text(const json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

NetworkAdsIds ParseIds(const json& o) {
  NetworkAdsIds ids;
  ids.androidAppId = Text(o, "androidAppId");
  ids.IOSAppId = Text(o, "IOSAppId");
  ids.androidBannerAdUnitID = Text(o, "androidBannerAdUnitID");
  ids.IOSBannerAdUnitID = Text(o, "IOSBannerAdUnitID");
  ids.androidInterstitialAdUnitID = Text(o, "androidInterstitialAdUnitID");
  ids.IOSInterstitialAdUnitID = Text(o, "IOSInterstitialAdUnitID");
  ids.androidRewardBasedVideoAdUnitID = Text(o, "androidRewardBasedVideoAdUnitID");
  ids.IOSRewardBasedVideoAdUnitID = Text(o, "IOSRewardBasedVideoAdUnitID");
  ids.testMode = Flag(o, "testMode");
  ids.testDeviceID = Text(o, "testDeviceID");
  return ids;
}

}  // namespace

DrawingAdSettings ParseDrawingAdSettings(const json& section, std::vector<std::string>& problems) {
  DrawingAdSettings settings;
  if (!section.is_object()) return settings;
  if (const auto ids = section.find("networkAds"); ids != section.end() && ids->is_object())
    settings.networkAds = ParseIds(*ids);
  const auto packages = section.find("adPackages");
  if (packages == section.end() || !packages->is_array()) return settings;
  for (const json& p : *packages) {
    const auto package = p.is_object() ? Named(p, "package", kPackages) : std::nullopt;
    if (!package) {
      problems.emplace_back("drawing ads: a package without a known \"package\" is left out");
      continue;
    }
    AdPackage entry;
    entry.package = *package;
    entry.isEnabled = Flag(p, "isEnabled");
    if (const auto events = p.find("adEvents"); events != p.end() && events->is_array()) {
      for (const json& e : *events) {
        const auto evt = e.is_object() ? Named(e, "evt", kEvents) : std::nullopt;
        const auto type = e.is_object() ? Named(e, "type", kTypes) : std::nullopt;
        if (!evt || !type) {
          problems.emplace_back(
              "drawing ads: an ad event without a known \"evt\" and \"type\" is left out");
          continue;
        }
        AdPackage::AdEvent adEvent;
        adEvent.evt = *evt;
        adEvent.type = *type;
        adEvent.adPostion =
            Named(e, "adPostion", kPositions).value_or(platform::AdPosition::Bottom);
        adEvent.isEnabled = Flag(e, "isEnabled");
        entry.adEvents.push_back(adEvent);
      }
    }
    settings.adPackages.push_back(std::move(entry));
  }
  return settings;
}

}  // namespace game

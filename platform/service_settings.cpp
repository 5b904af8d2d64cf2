#include "platform/service_settings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace platform {
namespace {

using nlohmann::json;

// Reads the fields it finds; a field of the wrong type keeps its default and is named in `bad`.
class FieldReader {
 public:
  FieldReader(const json& object, std::vector<std::string>& bad) : _object(object), _bad(bad) {}

  void Read(const char* key, std::string& out) {
    const json* v = Find(key);
    if (v && v->is_string())
      out = v->get<std::string>();
    else if (v)
      Bad(key);
  }
  void Read(const char* key, bool& out) {
    const json* v = Find(key);
    if (v && v->is_boolean())
      out = v->get<bool>();
    else if (v)
      Bad(key);
  }
  // Durations: numbers of seconds, never negative.
  void Read(const char* key, double& out) {
    const json* v = Find(key);
    if (v && v->is_number() && v->get<double>() >= 0)
      out = v->get<double>();
    else if (v)
      Bad(key);
  }
  void Read(const char* key, ReviewOutcome& out) {
    static constexpr std::pair<std::string_view, ReviewOutcome> kNames[] = {
        {"succeed", ReviewOutcome::Succeed},
        {"fail_request", ReviewOutcome::FailRequest},
        {"no_info", ReviewOutcome::NoInfo},
        {"fail_launch", ReviewOutcome::FailLaunch},
    };
    const json* v = Find(key);
    if (!v) return;
    if (v->is_string())
      for (const auto& [name, outcome] : kNames)
        if (v->get<std::string>() == name) {
          out = outcome;
          return;
        }
    Bad(key);
  }
  /// The object under `key`, or an empty one (named in `bad` when it is not an object).
  json Section(const char* key) {
    const json* v = Find(key);
    if (v && v->is_object()) return *v;
    if (v) Bad(key);
    return json::object();
  }

 private:
  const json* Find(const char* key) const {
    auto it = _object.find(key);
    return it == _object.end() ? nullptr : &*it;
  }
  void Bad(const char* key) { _bad.emplace_back(key); }

  const json& _object;
  std::vector<std::string>& _bad;
};

}  // namespace

ServiceSettings LoadServiceSettings(const std::filesystem::path& file) {
  ServiceSettings settings;
  std::ifstream in(file);
  if (!in) {
    engine::Log::Warning("services: no settings file at " + file.string() + "; using the defaults");
    return settings;
  }
  std::stringstream text;
  text << in.rdbuf();
  const json root = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) {
    engine::Log::Warning("services: " + file.string() +
                         " is not a JSON object; using the defaults");
    return settings;
  }

  std::vector<std::string> bad;
  FieldReader top(root, bad);
  top.Read("adAppId", settings.adAppId);
  top.Read("bannerAdUnitId", settings.bannerAdUnitId);
  top.Read("interstitialAdUnitId", settings.interstitialAdUnitId);
  top.Read("packageId", settings.packageId);
  top.Read("adsOff", settings.adsOff);
  const json ads = top.Section("simulatedAds");
  FieldReader adFields(ads, bad);
  adFields.Read("loadSeconds", settings.adLoadSeconds);
  adFields.Read("autoCloseSeconds", settings.adAutoCloseSeconds);
  const json review = top.Section("simulatedReview");
  FieldReader reviewFields(review, bad);
  reviewFields.Read("outcome", settings.reviewOutcome);
  reviewFields.Read("delaySeconds", settings.reviewDelaySeconds);
  settings.drawingAds = top.Section("drawingAds");

  if (!bad.empty()) {
    std::string names;
    for (const auto& key : bad) names += (names.empty() ? "" : ", ") + key;
    engine::Log::Warning("services: " + file.string() + " has bad values for " + names +
                         "; kept their defaults");
  }
  return settings;
}

bool IsDevelopmentRun(const char* devVariable) {
  return devVariable && *devVariable && std::string_view(devVariable) != "0";
}

bool IsDevelopmentRun() {
  return IsDevelopmentRun(std::getenv("PUZZLE_GARDEN_DEV"));
}

}  // namespace platform

#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

/// How the simulated store review answers; see ReviewService.
enum class ReviewOutcome { Succeed, FailRequest, NoInfo, FailLaunch };

/// The settings of the platform services, read from one JSON file (config/services.json).
/// The defaults are the values the repository's file carries, so a missing file still gives a
/// working game.
struct ServiceSettings {
  std::string adAppId = "sim-app~puzzle-garden";
  std::string bannerAdUnitId = "sim-banner/puzzle-scenes";
  std::string interstitialAdUnitId = "sim-interstitial/puzzle-scenes";
  std::string packageId = "org.puzzlegarden.kids";
  bool adsOff = false;

  // The simulated ad network.
  double adLoadSeconds = 1.5;     // from a load request to "loaded"
  double adAutoCloseSeconds = 5;  // a shown interstitial closes itself after this long

  // The simulated store review service.
  ReviewOutcome reviewOutcome = ReviewOutcome::Succeed;
  double reviewDelaySeconds = 0.5;  // 0: each operation completes on the next frame

  // The drawing section's own ad layer, as the file gives it; the drawing section reads it.
  // Empty: the drawing section shows no ads.
  nlohmann::json drawingAds = nlohmann::json::object();
};

/// Reads the settings file. A missing or unreadable file, bad JSON, or values of the wrong type
/// leave the defaults in place and write one log line; nothing here throws.
ServiceSettings LoadServiceSettings(const std::filesystem::path& file);

/// Development runs show no ads: PUZZLE_GARDEN_DEV set to anything but "" or "0".
bool IsDevelopmentRun(const char* devVariable);
/// Reads PUZZLE_GARDEN_DEV from the environment.
bool IsDevelopmentRun();

}  // namespace platform

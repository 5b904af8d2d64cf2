#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/ad_network.h"
#include "engine/services/analytics_client.h"
#include "engine/services/review_service.h"
#include "engine/services/service_settings.h"
#include "engine/services/store_link.h"
#include "tests/support/game_services.h"
#include "tests/support/scene_harness.h"

namespace services_test {

/// A headless world with the platform stand-ins installed, analytics going to a recorder and
/// links to a list, so tests read back every event and link.
class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() {
    engine::World& w = h.world();
    const testing_support::PlatformStandIns platform = testing_support::InstallPlatformStandIns(w);
    analytics = platform.analytics;
    network = platform.network;
    review = platform.review;
    settings = platform.settings;
    auto recordingLauncher = std::make_unique<engine::RecordingUrlLauncher>();
    links = recordingLauncher.get();
    w.Add<engine::UrlLauncher>(std::move(recordingLauncher));
  }

  std::vector<std::string> Events() const { return analytics->Lines(); }

  testing_support::SceneHarness h;
  engine::AnalyticsRecorder* analytics = nullptr;
  engine::AdNetwork* network = nullptr;
  engine::ReviewService* review = nullptr;
  engine::RecordingUrlLauncher* links = nullptr;
  engine::ServiceSettings* settings = nullptr;
};

/// Captures the developer log quietly while it lives.
struct QuietLog {
  QuietLog() { engine::Log::SetEchoToStderr(false); }
  ~QuietLog() { engine::Log::SetEchoToStderr(true); }
  engine::LogCapture capture;
};

}  // namespace services_test

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/ad_network.h"
#include "platform/analytics_client.h"
#include "platform/review_service.h"
#include "platform/service_settings.h"
#include "platform/store_link.h"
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
    auto recordingLauncher = std::make_unique<platform::RecordingUrlLauncher>();
    links = recordingLauncher.get();
    w.Add<platform::UrlLauncher>(std::move(recordingLauncher));
  }

  std::vector<std::string> Events() const { return analytics->Lines(); }

  testing_support::SceneHarness h;
  platform::AnalyticsRecorder* analytics = nullptr;
  platform::AdNetwork* network = nullptr;
  platform::ReviewService* review = nullptr;
  platform::RecordingUrlLauncher* links = nullptr;
  platform::ServiceSettings* settings = nullptr;
};

/// Captures the developer log quietly while it lives.
struct QuietLog {
  QuietLog() { engine::Log::SetEchoToStderr(false); }
  ~QuietLog() { engine::Log::SetEchoToStderr(true); }
  engine::LogCapture capture;
};

}  // namespace services_test

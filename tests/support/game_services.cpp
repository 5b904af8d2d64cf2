/*
 * Fills a test's world with engine services through world.Add, and hands back references or
 * pointers to the ones a test inspects or adjusts. Game content and platform services come from
 * separate calls, and the analytics recorder can be installed alone or with the platform set.
 */
#include "tests/support/game_services.h"

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/world.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/services/ad_network.h"
#include "engine/services/analytics_client.h"
#include "engine/services/review_service.h"
#include "engine/services/service_settings.h"
#include "scenes/game_services.h"

namespace testing_support {

engine::NullAudioBackend& InstallGameContent(engine::World& world,
                                             const std::filesystem::path& dataFolder,
                                             const engine::ImageCodec& codec) {
  // The program's platform set-up brings the pictures; the rest is what the program installs,
  // with the preferences it opens before the window.
  world.Add(std::make_unique<engine::Preferences>(dataFolder));
  world.Add(std::make_unique<engine::Resources>(PG_RESOURCE_DIR, &codec));
  // The static_cast below is unchecked: it holds only while these options, which name just the two
  // folders, leave the audio system on a NullAudioBackend.
  engine::AudioSystem& audio = scenes::InstallGameServices(
      world, {.dataFolder = dataFolder, .resourceDir = PG_RESOURCE_DIR});
  // Silent sound is the null backend, which records what played.
  return static_cast<engine::NullAudioBackend&>(audio.backend());
}

engine::AnalyticsRecorder& InstallAnalyticsRecorder(engine::World& world) {
  // The lambda holds the world by reference and reads its clock when called, so the world must
  // outlive the client's use of it.
  return world
      .Add(std::make_unique<engine::AnalyticsClient>([&world] { return world.clock().time; }))
      .AddSink(std::make_unique<engine::AnalyticsRecorder>());
}

PlatformStandIns InstallPlatformStandIns(engine::World& world) {
  // Holds plain pointers; the unique_ptrs pass ownership to the world, so none may be used after
  // it is gone.
  PlatformStandIns installed;
  installed.analytics = &InstallAnalyticsRecorder(world);
  engine::AdNetworkOptions ads;
  ads.loadSeconds = 1.5;
  ads.autoCloseSeconds = 5;
  installed.network = &world.Add(std::make_unique<engine::AdNetwork>(world, ads));
  installed.review =
      &world.Add(std::make_unique<engine::ReviewService>(engine::ReviewOutcome::Succeed, 0.0));
  installed.settings = &world.Add(std::make_unique<engine::ServiceSettings>());
  return installed;
}

}  // namespace testing_support

#include "tests/support/game_services.h"

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/world.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "platform/ad_network.h"
#include "platform/analytics_client.h"
#include "platform/review_service.h"
#include "platform/service_settings.h"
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

platform::AnalyticsRecorder& InstallAnalyticsRecorder(engine::World& world) {
  return world
      .Add(std::make_unique<platform::AnalyticsClient>([&world] { return world.clock().time; }))
      .AddSink(std::make_unique<platform::AnalyticsRecorder>());
}

PlatformStandIns InstallPlatformStandIns(engine::World& world) {
  PlatformStandIns installed;
  installed.analytics = &InstallAnalyticsRecorder(world);
  platform::AdNetworkOptions ads;
  ads.loadSeconds = 1.5;
  ads.autoCloseSeconds = 5;
  installed.network = &world.Add(std::make_unique<platform::AdNetwork>(world, ads));
  installed.review =
      &world.Add(std::make_unique<platform::ReviewService>(platform::ReviewOutcome::Succeed, 0.0));
  installed.settings = &world.Add(std::make_unique<platform::ServiceSettings>());
  return installed;
}

}  // namespace testing_support

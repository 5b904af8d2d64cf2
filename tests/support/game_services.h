#pragma once

#include <filesystem>

namespace engine {
class ImageCodec;
class NullAudioBackend;
class World;
}  // namespace engine

namespace platform {
class AdNetwork;
class AnalyticsRecorder;
class ReviewService;
struct ServiceSettings;
}  // namespace platform

namespace testing_support {

/// What the program installs for the game's own content, with silent sound that records what
/// it plays: the settings store and the preferences on the data folder, the pictures of the
/// resources folder decoded by the codec (which must outlive the world), tweens and the null audio
/// backend. Returns that backend, for tests to read back what was played.
engine::NullAudioBackend& InstallGameContent(engine::World& world,
                                             const std::filesystem::path& dataFolder,
                                             const engine::ImageCodec& codec);

/// Analytics going to a recorder, each event stamped with game time. Returns the recorder.
platform::AnalyticsRecorder& InstallAnalyticsRecorder(engine::World& world);

/// The platform stand-ins tests talk to, in place of the program's: analytics to a recorder,
/// an ad network whose ads load in 1.5 s and close themselves after 5 s, a review service that
/// succeeds at once, and default service settings.
struct PlatformStandIns {
  platform::AnalyticsRecorder* analytics = nullptr;
  platform::AdNetwork* network = nullptr;
  platform::ReviewService* review = nullptr;
  platform::ServiceSettings* settings = nullptr;
};
PlatformStandIns InstallPlatformStandIns(engine::World& world);

}  // namespace testing_support

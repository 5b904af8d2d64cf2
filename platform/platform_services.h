#pragma once

#include <filesystem>

#include "platform/ad_network.h"
#include "platform/analytics_client.h"
#include "platform/review_service.h"
#include "platform/service_settings.h"
#include "platform/store_link.h"

namespace engine {
class World;
}  // namespace engine

namespace platform {

/// The analytics events file, in the game's data folder.
inline constexpr const char* kAnalyticsEventsFile = "analytics_events.jsonl";

/// Adds the platform stand-ins to the world as services, where game code finds them with
/// World::Get<T>(): ServiceSettings, AnalyticsClient (writing the events file in the data
/// folder), AdNetwork (drawing its ads with the UI), ReviewService and UrlLauncher (logging the
/// links it opens). Ads are off when the settings say so (the --no-ads flag sets adsOff before this
/// call) and in development runs (PUZZLE_GARDEN_DEV=1).
void InstallPlatformServices(engine::World& world, ServiceSettings settings,
                             const std::filesystem::path& dataFolder);

}  // namespace platform

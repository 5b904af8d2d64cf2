#include "platform/platform_services.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/json_lines_sink.h"
#include "platform/ui_ad_presenter.h"

namespace platform {

void InstallPlatformServices(engine::World& world, ServiceSettings settings,
                             const std::filesystem::path& dataFolder) {
  if (!settings.adsOff && IsDevelopmentRun()) {
    settings.adsOff = true;
    engine::Log::Info("services: development run (PUZZLE_GARDEN_DEV); ads are off");
  }

  auto& analytics =
      world.Add(std::make_unique<AnalyticsClient>([&world] { return world.clock().time; }));
  analytics.AddSink(std::make_unique<JsonLinesAnalyticsSink>(dataFolder / kAnalyticsEventsFile));

  AdNetworkOptions ads;
  ads.loadSeconds = settings.adLoadSeconds;
  ads.autoCloseSeconds = settings.adAutoCloseSeconds;
  ads.adsOff = settings.adsOff;
  world.Add(std::make_unique<AdNetwork>(world, ads))
      .SetPresenter(std::make_unique<UiAdPresenter>(world));

  world.Add(std::make_unique<ReviewService>(settings.reviewOutcome, settings.reviewDelaySeconds));
  world.Add<UrlLauncher>(std::make_unique<LoggingUrlLauncher>());
  world.Add(std::make_unique<ServiceSettings>(std::move(settings)));
}

}  // namespace platform

/*
 * Opens the store page of the configured package through the link launcher; without a launcher the
 * click is not logged either.
 */
#include "game/services/review/rate_us_button.h"

#include "engine/services/store_link.h"
#include "game/services/analytics/analytics.h"
#include "game/services/service_lookup.h"

namespace game {

void RateUsButton::OnClick() {
  auto* launcher = FindService<engine::UrlLauncher>("link launcher");
  if (!launcher) return;
  launcher->OpenUrl(engine::StorePageUri(CurrentServiceSettings().packageId));
  Analytics::LogEvent("RateUsClicked");
}

}  // namespace game

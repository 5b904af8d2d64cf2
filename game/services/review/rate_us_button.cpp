#include "game/services/review/rate_us_button.h"

#include "game/services/analytics/analytics.h"
#include "game/services/service_lookup.h"
#include "platform/store_link.h"

namespace game {

void RateUsButton::OnClick() {
  auto* launcher = FindService<platform::UrlLauncher>(world(), "link launcher");
  if (!launcher) return;
  launcher->OpenUrl(platform::StorePageUri(CurrentServiceSettings(world()).packageId));
  Analytics::LogEvent(world(), "RateUsClicked");
}

}  // namespace game

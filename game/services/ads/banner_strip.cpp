#include "game/services/ads/banner_strip.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/services/ads/ads_off.h"

namespace game {

namespace {
float* StripOf(engine::World& world, platform::AdPosition position) {
  auto* screen = world.Get<engine::Screen>();
  if (!screen) return nullptr;
  return position == platform::AdPosition::Top ? &screen->reservedTopDp : &screen->reservedBottomDp;
}
}  // namespace

void KeepBannerStrip(engine::World& world, platform::AdPosition position, platform::AdSize size) {
  if (AdsOff(world)) return;
  if (float* strip = StripOf(world, position)) *strip = static_cast<float>(size.height);
}

void FreeBannerStrip(engine::World& world, platform::AdPosition position) {
  if (float* strip = StripOf(world, position)) *strip = 0;
}

}  // namespace game

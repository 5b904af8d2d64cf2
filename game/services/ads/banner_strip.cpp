#include "game/services/ads/banner_strip.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/services/ads/ads_off.h"

namespace game {

namespace {
float* StripOf(engine::World& world, engine::AdPosition position) {
  auto* screen = world.Get<engine::Screen>();
  if (!screen) return nullptr;
  return position == engine::AdPosition::Top ? &screen->reservedTopDp : &screen->reservedBottomDp;
}
}  // namespace

void KeepBannerStrip(engine::World& world, engine::AdPosition position, engine::AdSize size) {
  if (AdsOff()) return;
  if (float* strip = StripOf(world, position)) *strip = static_cast<float>(size.height);
}

void FreeBannerStrip(engine::World& world, engine::AdPosition position) {
  if (float* strip = StripOf(world, position)) *strip = 0;
}

}  // namespace game

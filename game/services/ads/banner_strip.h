#pragma once

#include "platform/ad_types.h"

namespace engine {
class World;
}

namespace game {

/// Keeps the strip of a banner at `position` out of the screen's layout area, from the moment
/// the banner is asked for, loaded or not: no button sits under a banner and nothing jumps
/// when it comes. Nothing while ads are off.
void KeepBannerStrip(engine::World& world, platform::AdPosition position, platform::AdSize size);
/// Gives the strip at `position` back to the layout.
void FreeBannerStrip(engine::World& world, platform::AdPosition position);

}  // namespace game

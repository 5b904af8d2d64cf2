#pragma once

namespace engine {
class World;
}  // namespace engine

namespace game {

/// True when the game shows no ads: "ads off" (the --no-ads flag, development runs) or no ad
/// network at all. The dialogs then go straight on instead of asking for an interstitial.
bool AdsOff(const engine::World& world);

}  // namespace game

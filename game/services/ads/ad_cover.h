#pragma once

namespace engine {
class World;
}

namespace game {

/// Whether an interstitial card covers the screen in this frame (the frame it goes included).
/// What plays against the clock stands still under it: the star timer, the hint hand.
bool AdCoversScreen(const engine::World& world);

/// The game clock less the time spent under interstitial cards: the time the child could see
/// the game. An idle child is timed on it, so a card never brings a hint due.
double SeenTime(const engine::World& world);

/// Whether an interstitial may open now: no finger or mouse button is held, so the card never
/// takes a press begun on something else. A moment that finds one held goes on without its ad.
bool AdMayOpenNow(const engine::World& world);

}  // namespace game

#include "game/services/ads/ad_cover.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "platform/ad_network.h"

namespace game {

bool AdCoversScreen(const engine::World& world) {
  const auto* network = world.Get<platform::AdNetwork>();
  return network && network->CardCovers();
}

double SeenTime(const engine::World& world) {
  const auto* network = world.Get<platform::AdNetwork>();
  return world.clock().time - (network ? network->SecondsUnderCards() : 0);
}

bool AdMayOpenNow(const engine::World& world) {
  const auto* input = world.Get<engine::InputState>();
  if (!input) return true;
  const std::vector<engine::PointerSample> pointers = input->Pointers();
  return std::none_of(pointers.begin(), pointers.end(),
                      [](const engine::PointerSample& p) { return p.held && !p.released; });
}

}  // namespace game

#pragma once

#include <span>

#include "game/core/registry/activity_registry.h"

namespace engine {
class World;
}  // namespace engine

namespace game {
class ParentGate;
class ParentPage;
}  // namespace game

namespace scenes {

/// Adds the grown-ups' page, hidden, to the scene being built: a card over a shade, below the
/// parent's gate (which it asks again before starting over), with the volumes, relaxed mode,
/// ads, starting over, and a place for each of the activities with its progress.
game::ParentPage& BuildParentPage(engine::World& world, game::ParentGate& gate,
                                  std::span<const game::ActivityDescriptor> activities);

}  // namespace scenes

#pragma once
// How a child gets about the activity menu, for tests and the soak that play through it.

#include "engine/core/game_object.h"
#include "tests/support/scene_harness.h"

namespace testing_support {

/// The strip of tiles is wider than the screen: swipes it, as a child would, until the tile
/// stands well inside the screen. Returns whether it does.
bool ScrollTileIntoView(SceneHarness& h, const engine::GameObject& tile);

}  // namespace testing_support

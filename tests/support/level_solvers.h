#pragma once

#include <optional>

#include "engine/core/math.h"
#include "game/core/progress/activity_id.h"

namespace engine {
class GameObject;
}

namespace testing_support {

class SceneHarness;

/// Plays the level the play scene shows to its end through the pointer, the way a child
/// would, reading where to tap from the activity manager's public state. It returns after the
/// last right move; the win dialog is still on its way. A level it cannot solve is a test
/// failure.
using LevelSolver = void (*)(SceneHarness& harness);

/// The solver of the activity (registered by its level play, tests/support/level_play.h), or
/// nullptr when none has been written for it.
LevelSolver FindLevelSolver(game::ActivityID id);

/// A screen point of the UI object where nothing lies over it (its centre or near a corner),
/// so a press there takes it; none when it is buried under others.
std::optional<engine::Vec2> GrabPoint(SceneHarness& harness, const engine::GameObject& object);

}  // namespace testing_support

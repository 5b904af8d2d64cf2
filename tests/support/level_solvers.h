#pragma once

#include "game/core/progress/activity_id.h"

namespace testing_support {

class SceneHarness;

/// Plays the level the play scene shows to its end through the pointer, the way a child
/// would, reading where to tap from the activity manager's public state. It returns after the
/// last right move; the win dialog is still on its way. A level it cannot solve is a test
/// failure.
using LevelSolver = void (*)(SceneHarness& harness);

/// The solver of the activity, or nullptr when none has been written for it.
LevelSolver FindLevelSolver(game::ActivityID id);

}  // namespace testing_support

#pragma once

#include "engine/input/input_state.h"

namespace engine {

class World;

/// Adds input, the event system, the layout pass and 2D physics to the world, in the order the
/// frame needs them: input is read before pointer events, layouts run before trigger contacts.
void InstallInteraction(World& world, InputMode mode = InputMode::Desktop);

}  // namespace engine

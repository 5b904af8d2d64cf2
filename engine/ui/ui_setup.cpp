/*
 * Creates the four interaction systems and passes their ownership to the world; the input mode
 * goes to InputState alone.
 */
#include "engine/ui/ui_setup.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_system.h"

namespace engine {

void InstallInteraction(World& world, InputMode mode) {
  world.Add(std::make_unique<InputState>(mode));
  world.Add(std::make_unique<EventSystem>());
  world.Add(std::make_unique<LayoutSystem>());
  world.Add(std::make_unique<Physics2D>());
}

}  // namespace engine

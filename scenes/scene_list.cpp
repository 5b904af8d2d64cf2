#include "scenes/scene_list.h"

#include "engine/core/world.h"

namespace scenes {

void RegisterAll(engine::World& world) { (void)world; }

}  // namespace scenes

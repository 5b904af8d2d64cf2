#include "engine/core/world.h"
#include "scenes/scene_list.h"

int main() {
  engine::World world;
  scenes::RegisterAll(world);
  for (int i = 0; i < 60; ++i) world.Step(1 / 60.0f);
  return 0;
}

#include "game/drawing/section/singleton_manager.h"

#include "engine/core/game_object.h"

namespace game::drawing {

void SingletonManager::Awake() {
  engine::World& world = gameObject().world();
  for (const Template& entry : values) {
    if (!entry.prefab || world.Find(entry.name)) continue;
    engine::GameObject& made = world.Instantiate(entry.prefab);
    made.name = entry.name;
    made.transform().localPosition = {0, 0, 0};
    made.transform().localEulerAngles = {0, 0, 0};
  }
}

}  // namespace game::drawing

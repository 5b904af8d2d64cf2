/*
 * Goes through the listed templates on waking; giving each made object its entry's name lets a
 * later Find see it and skip a second copy.
 */
#include "game/drawing/logic/singleton_manager.h"

#include "engine/core/game_object.h"

namespace Fernhollow::Brushvale::Logic {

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

}  // namespace Fernhollow::Brushvale::Logic

#include "game/core/lifetime/global_control.h"

#include "engine/core/world.h"

namespace game {

GlobalControl::Instances& GlobalControl::_instances() const {
  return world().RunState<Instances>();
}

void GlobalControl::Awake() {
  Instances& instances = _instances();
  if (!instances.created) {
    instances.created = true;
    instances.list.emplace_back(this);
    world().DontDestroyOnLoad(gameObject());
  } else if (NoInstanceOfType()) {
    world().DontDestroyOnLoad(gameObject());
    instances.list.emplace_back(this);
  } else {
    world().DestroyImmediate(gameObject());
  }
}

bool GlobalControl::NoInstanceOfType() const {
  for (const auto& kept : _instances().list) {
    const GlobalControl* other = kept.Get();
    // An entry that yields null is skipped, so its tag no longer blocks a new object.
    if (other && other->gameObject().tag == gameObject().tag) return false;
  }
  return true;
}

void DontDestroy::Awake() {
  world().DontDestroyOnLoad(gameObject());
}

}  // namespace game

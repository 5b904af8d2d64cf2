#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const {
  return _gameObject->transform();
}

World& Component::world() const {
  return _gameObject->world();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (!_awoken || IsDestroyed() || !_gameObject->activeInHierarchy()) return;
  if (_enabled && !_live) {
    _live = true;
    if (!_started) world().ComponentWentLive();
    OnEnable();
  } else if (!_enabled && _live) {
    _live = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && !IsDestroyed() && _gameObject->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (IsDestroyed()) return {};
  world().frames().RequestFrame();  // the frames after this one say what it waits for
  return world().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
  world().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
  world().routines().StopAll(*this);
}

}  // namespace engine

#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const {
  return gameObject_->transform();
}

World& Component::world() const {
  return gameObject_->world();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!awoken_ || IsDestroyed() || !gameObject_->activeInHierarchy()) return;
  if (enabled_ && !live_) {
    live_ = true;
    if (!started_) world().ComponentWentLive();
    OnEnable();
  } else if (!enabled_ && live_) {
    live_ = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && gameObject_->activeInHierarchy();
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

#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {

/// Whether the object has an enabled component (on an active object) that implements I.
template <class I>
bool HasLiveComponent(const GameObject& object) {
  for (const auto& c : object.components())
    if (c->IsActiveAndEnabled() && dynamic_cast<const I*>(c.get())) return true;
  return false;
}

/// Calls `call(I&)` on every enabled component of the object that implements I, in component
/// order. The receivers are listed first and each is checked again just before its call, so a
/// receiver may destroy or hide others (or the object itself) safely.
template <class I, class F>
void SendToComponents(GameObject& object, F&& call) {
  std::vector<Ref<Component>> receivers;
  for (const auto& c : object.components())
    if (dynamic_cast<I*>(c.get())) receivers.emplace_back(c.get());
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.Get();
    if (c && c->IsActiveAndEnabled()) call(*dynamic_cast<I*>(c));
  }
}

}  // namespace engine

#include "engine/ui/event_trigger.h"

namespace engine {

int EventTrigger::AddListener(EventTriggerType type, Listener listener) {
  return _events[static_cast<int>(type)].AddListener(std::move(listener));
}

void EventTrigger::RemoveAllListeners() {
  for (auto& e : _events) e.RemoveAllListeners();
}

}  // namespace engine

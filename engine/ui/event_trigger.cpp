/*
 * Keeps one listener list per event type, indexed by the enum's value, for the header's handlers
 * to invoke.
 */
#include "engine/ui/event_trigger.h"

namespace engine {

int EventTrigger::AddListener(EventTriggerType type, Listener listener) {
  return events_[static_cast<int>(type)].AddListener(std::move(listener));
}

void EventTrigger::RemoveAllListeners() {
  for (auto& e : events_) e.RemoveAllListeners();
}

}  // namespace engine

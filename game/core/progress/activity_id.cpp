#include "game/core/progress/activity_id.h"

#include "game/core/registry/activity_registry.h"

namespace game {

std::string_view ActivityIDName(ActivityID id) {
  if (id == ActivityID::EMPTY) return "EMPTY";
  const ActivityDescriptor* descriptor = FindPlayableActivity(id);
  return descriptor ? descriptor->name : std::string_view();
}

}  // namespace game

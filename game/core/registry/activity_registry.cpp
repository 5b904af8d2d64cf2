#include "game/core/registry/activity_registry.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

// The one list of the run: the built-in activities, then the registered ones.
std::vector<ActivityDescriptor>& Listed() {
  static std::vector<ActivityDescriptor> listed(BuiltInActivities().begin(),
                                                BuiltInActivities().end());
  return listed;
}

}  // namespace

std::span<const ActivityDescriptor> PlayableActivities() {
  return Listed();
}

const ActivityDescriptor* FindPlayableActivity(ActivityID id) {
  for (const ActivityDescriptor& descriptor : Listed())
    if (descriptor.id == id) return &descriptor;
  return nullptr;
}

ActivityRegistration::ActivityRegistration(const ActivityDescriptor& descriptor)
    : _id(descriptor.id) {
  if (descriptor.id == ActivityID::EMPTY || FindPlayableActivity(descriptor.id))
    throw std::logic_error("activity id " + std::to_string(static_cast<int>(descriptor.id)) +
                           " is already listed");
  Listed().push_back(descriptor);
}

ActivityRegistration::~ActivityRegistration() {
  std::erase_if(Listed(), [this](const ActivityDescriptor& d) { return d.id == _id; });
}

void DeclareLevelPicturesOf(engine::World& world, std::span<const ActivityDescriptor> activities) {
  for (const ActivityDescriptor& descriptor : activities)
    DeclareLevelPictures(world, descriptor.id, descriptor.levelPictures);
}

}  // namespace game

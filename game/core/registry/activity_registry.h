#pragma once

#include <span>

#include "game/core/registry/activity_descriptor.h"

namespace engine {
class World;
}

namespace game {

/// The activities that can be played, in the order of the menu's tiles: the program's own list
/// (`game/activities/activity_list.cpp`), then any registered while the program runs. The
/// progress record keeps a record for each, the menu shows a tile for each and the play scene
/// builds the chosen one's panel. The view lasts until the next registration changes the list.
std::span<const ActivityDescriptor> PlayableActivities();

/// The descriptor of the activity, or nullptr when no activity has that id.
const ActivityDescriptor* FindPlayableActivity(ActivityID id);

/// The program's own activities, in menu order; defined by the activity list, the one file that
/// includes the activities' descriptors.
std::span<const ActivityDescriptor> BuiltInActivities();

/// Adds an activity to the playable ones for as long as it lives, after the built-in ones (a
/// test's own activity). Register before the progress record is made: a record holds the
/// activities there were when it was made. An id already listed is refused loudly.
class ActivityRegistration {
 public:
  explicit ActivityRegistration(const ActivityDescriptor& descriptor);
  ~ActivityRegistration();
  ActivityRegistration(const ActivityRegistration&) = delete;
  ActivityRegistration& operator=(const ActivityRegistration&) = delete;

 private:
  ActivityID _id;
};

/// Declares the level pictures of each of the activities to the world (DeclareLevelPictures).
void DeclareLevelPicturesOf(engine::World& world, std::span<const ActivityDescriptor> activities);

}  // namespace game

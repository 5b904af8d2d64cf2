#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "game/core/play/level_pictures.h"
#include "game/core/progress/activity_id.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

class DialogManager;
class StarsManager;

/// What the play scene hands an activity's panel builder: where the panel goes and the shared
/// pieces of the scene it works with.
struct PanelContext {
  engine::World& world;
  engine::Transform& parent;     // the play scene's canvas; the panel is built under it
  DialogManager& dialogManager;  // the scene's dialog coordinator
  /// Builds a star timer (bar and three stars) under the given parent and returns it: each panel
  /// has its own.
  std::function<StarsManager&(engine::Transform& parent)> makeStarBar;
};

/// Builds one activity's panel, hidden, with its manager on the panel's root object, and
/// returns that root.
using PanelBuilder = engine::GameObject& (*)(const PanelContext& context);

/// One playable activity: what the menu shows, how the play scene builds it and which pictures
/// each of its levels shows.
struct ActivityEntry {
  ActivityID id;
  std::string_view tilePicture;  // resource path of its menu tile, "Tiles/memory"
  PanelBuilder buildPanel;
  LevelPictures levelPictures = nullptr;
};

/// The activities that can be played, in the order of the menu's tiles. An activity joins the
/// list when it is finished, so a child never opens an empty panel.
std::span<const ActivityEntry> PlayableActivities();

/// The entry of the activity, or nullptr when it cannot be played yet.
const ActivityEntry* FindPlayableActivity(ActivityID id);

/// Declares the level pictures of each of the activities to the world (DeclareLevelPictures).
void DeclareLevelPicturesOf(engine::World& world, std::span<const ActivityEntry> activities);

}  // namespace game

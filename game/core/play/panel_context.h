#pragma once

#include <functional>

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

}  // namespace game

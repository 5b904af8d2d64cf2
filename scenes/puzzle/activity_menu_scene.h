#pragma once

#include <span>
#include <vector>

#include "engine/core/object.h"
#include "game/core/registry/activity_registry.h"

namespace engine {
class Button;
class World;
}  // namespace engine

namespace game {
class ActivityLevelPanel;
class BubblesEmitter;
class IndicatorsManager;
class SelectActivityManager;
class TopCanvasManager;
}  // namespace game

namespace scenes {

inline constexpr const char* kActivityMenuScene = "ActivityMenuScene";

/// The activity menu with a tile for every playable activity.
void BuildActivityMenuScene(engine::World& world);

/// What the activity menu is made of, as built into a scene.
struct ActivityMenu {
  engine::Ref<game::TopCanvasManager> topCanvas;
  engine::Ref<game::SelectActivityManager> selectActivity;
  engine::Ref<game::ActivityLevelPanel> levelPanel;
  engine::Ref<game::IndicatorsManager> indicators;
  engine::Ref<game::BubblesEmitter> bubbles;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> starCounter;
  std::vector<engine::Ref<engine::Button>> tiles;  // in the order of the entries
};

/// The activity menu with one tile per entry, in order: the top bar (back button, star
/// counter), the scrolling strip of tiles, the level pages with their dots, the bubbles, and
/// the objects the run keeps.
ActivityMenu BuildActivityMenu(engine::World& world,
                               std::span<const game::ActivityDescriptor> activities);

}  // namespace scenes

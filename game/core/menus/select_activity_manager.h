#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Canvas;
}

namespace game {

class ActivityLevelPanel;
class DataManager;

/// The canvas of activity tiles: a tile chooses its activity and opens its level pages.
class SelectActivityManager : public engine::Component {
 public:
  // Set in the scene.
  engine::Ref<engine::Canvas> levelsCanvas;
  engine::Ref<ActivityLevelPanel> activityLevelPanel;

  /// Finds the progress record and shows the tiles.
  void Start() override;
  /// Bound to each tile with its ActivityID value: chooses the activity, swaps the tiles for
  /// its level pages, logs the choice and retires the new-activity badges.
  void OnActivitySelected(int activityID);

 private:
  engine::Ref<DataManager> _dataManager;
};

}  // namespace game

#pragma once

#include "engine/core/object.h"
#include "game/activities/find_odd/play_panel_manager.h"
#include "game/activities/kit/activity_manager.h"

namespace game {

/// The activity object of find the odd one, the one the play scene shows: it holds the
/// contract and leaves the play to its panel.
class FindTheOddManager : public ActivityManager {
 public:
  FindTheOddManager() : ActivityManager(ActivityID::FIND_ODD) {}

  // Set in the scene.
  engine::Ref<PlayPanelManager> playPanelManager;

  void BuildLevel() override {
    if (PlayPanelManager* panel = playPanelManager.Get()) panel->StartPuzzle();
  }
};

}  // namespace game

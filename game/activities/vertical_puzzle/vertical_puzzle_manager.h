#pragma once

#include "engine/core/object.h"
#include "game/activities/kit/activity_manager.h"

namespace game {

class PuzzlePanelManager;

/// The vertical strip puzzle as the play scene sees it: the life cycle and the contract, with
/// the play itself in its row.
class VerticalPuzzleManager : public ActivityManager {
 public:
  VerticalPuzzleManager() : ActivityManager(ActivityID::VERTICAL_PUZZLE) {}

  /// The row of strips (set in the scene).
  engine::Ref<PuzzlePanelManager> puzzlePanelManager;

  void BuildLevel() override;
};

}  // namespace game

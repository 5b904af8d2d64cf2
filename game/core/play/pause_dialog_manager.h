#pragma once

#include "engine/core/object.h"
#include "game/core/play/single_dialog_manager.h"

namespace game {

class PlayManager;

/// The dialog behind the pause button: play goes on, replay restarts the level, menu leaves it
/// unrecorded.
class PauseDialogManager : public SingleDialogManager {
 public:
  engine::Ref<PlayManager> playManager;  // set in the scene

  /// Opens the dialog and pauses and hides the activity.
  void Show();
  void OnPlayButtonClicked();
  void OnReplayButtonClicked();
  void ReplayBeforeAd();
};

}  // namespace game

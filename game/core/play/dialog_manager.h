#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace game {

class BubblesEmitter;
class HintManager;
class PauseDialogManager;
class SingleDialogManager;
class WinDialogManager;

/// Coordinates the play scene's two dialogs: delays the win dialog, never lets both be open,
/// freezes the hint hand behind an open dialog and starts and clears the celebration bubbles.
class DialogManager : public engine::Component {
 public:
  // Set in the scene.
  engine::Ref<WinDialogManager> winDialog;
  engine::Ref<PauseDialogManager> pauseDialog;
  engine::Ref<HintManager> hintManager;
  engine::Ref<BubblesEmitter> bubblesEmitter;

  /// Called by an activity that has won a level: the win dialog counts as open at once and
  /// shows after `delay` seconds, and only once the pause dialog is closed.
  void ShowWinDialog(int numStars, std::function<void()> onNextLevel,
                     std::function<void()> onReplay, std::function<void()> onAdClosed, float delay);
  /// The pause button: opens the pause dialog unless a dialog is open or pending.
  void ShowPauseDialog();
  bool NoOpenDialog() const;
  void ShowDialogAux(SingleDialogManager& dialog);
  void OnDialogClosed();

 private:
  engine::Routine WinSequence(int numStars, std::function<void()> onNextLevel,
                              std::function<void()> onReplay, std::function<void()> onAdClosed,
                              float delay);
};

}  // namespace game

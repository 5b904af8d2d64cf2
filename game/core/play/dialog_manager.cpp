#include "game/core/play/dialog_manager.h"

#include "game/core/play/hint_manager.h"
#include "game/core/play/pause_dialog_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/effects/bubbles_emitter.h"

namespace game {

void DialogManager::ShowWinDialog(int numStars, std::function<void()> onNextLevel,
                                  std::function<void()> onReplay, std::function<void()> onAdClosed,
                                  float delay) {
  // Raised before the delay starts, so NoOpenDialog already turns down the pause button while the
  // win is pending.
  if (WinDialogManager* win = winDialog.Get()) win->SetIsShown(true);
  StartCoroutine(WinSequence(numStars, std::move(onNextLevel), std::move(onReplay),
                             std::move(onAdClosed), delay));
}

engine::Routine DialogManager::WinSequence(int numStars, std::function<void()> onNextLevel,
                                           std::function<void()> onReplay,
                                           std::function<void()> onAdClosed, float delay) {
  // The delay is waited again after every check that finds the pause dialog open.
  for (;;) {
    auto delayed = engine::Wait(delay);
    co_await delayed;
    const PauseDialogManager* pause = pauseDialog.Get();
    if (!pause || !pause->IsShown()) break;
    if (WinDialogManager* win = winDialog.Get()) win->SetIsShown(false);
    auto frameEnd = engine::EndOfFrame();
    co_await frameEnd;
  }
  WinDialogManager* win = winDialog.Get();
  if (!win) co_return;
  ShowDialogAux(*win);
  win->Show(numStars, std::move(onNextLevel), std::move(onReplay), std::move(onAdClosed));
  if (BubblesEmitter* bubbles = bubblesEmitter.Get()) bubbles->EmitBubbles(false);
}

void DialogManager::ShowPauseDialog() {
  if (!NoOpenDialog()) return;
  PauseDialogManager* pause = pauseDialog.Get();
  if (!pause) return;
  ShowDialogAux(*pause);
  pause->Show();
}

bool DialogManager::NoOpenDialog() const {
  const WinDialogManager* win = winDialog.Get();
  const PauseDialogManager* pause = pauseDialog.Get();
  return !(win && win->IsShown()) && !(pause && pause->IsShown());
}

void DialogManager::ShowDialogAux(SingleDialogManager& dialog) {
  if (HintManager* hint = hintManager.Get()) hint->PauseHint();
  // The dialog keeps this callback, so it captures a Ref and tests it at closing time instead of
  // relying on a raw this.
  engine::Ref<DialogManager> self(this);
  dialog.SetOnDialogClosed([self] {
    if (self) self->OnDialogClosed();
  });
}

void DialogManager::OnDialogClosed() {
  if (HintManager* hint = hintManager.Get()) hint->ResumeHint();
  if (BubblesEmitter* bubbles = bubblesEmitter.Get()) bubbles->Clear();
}

}  // namespace game

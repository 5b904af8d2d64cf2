#include "game/core/play/play_manager.h"

#include "game/core/play/activity_life_cycle.h"
#include "game/core/play/hint_manager.h"
#include "game/core/progress/data_manager.h"

namespace game {

void PlayManager::Start() {
  _dataManager = DataManager::Find(world());
  if (!_dataManager) return;
  _currActivity = _dataManager->data.activeActivityID;
  // Every matching entry is shown; the last one is the panel the dialogs act on.
  for (const ActivityObject& entry : _activities) {
    engine::GameObject* panel = entry._canvas.Get();
    if (entry._name != _currActivity || !panel) continue;
    panel->SetActive(true);
    _currActivityObject = panel;
  }
}

IActivityLifeCycle* PlayManager::LifeCycle() const {
  engine::GameObject* panel = _currActivityObject.Get();
  return panel ? panel->GetComponent<IActivityLifeCycle>() : nullptr;
}

void PlayManager::SetShown(bool shown) const {
  if (engine::GameObject* panel = _currActivityObject.Get()) panel->SetActive(shown);
}

void PlayManager::HideActivity() {
  SetShown(false);
}

void PlayManager::UnHideActivity() {
  SetShown(true);
}

void PlayManager::PauseActivity() {
  // Pause is called before the panel is hidden, while resume and reset show the panel first, so
  // the activity is called with its panel switched on.
  if (IActivityLifeCycle* activity = LifeCycle()) activity->Pause();
  SetShown(false);
}

void PlayManager::ResumeActivity() {
  SetShown(true);
  if (IActivityLifeCycle* activity = LifeCycle()) activity->Resume();
}

void PlayManager::ResetActivity() {
  SetShown(true);
  // The level is dealt again: no hand may stay over the old deal, whichever way the activity
  // rebuilds it.
  if (HintManager* hint = HintManager::Find(world())) hint->StopHint();
  if (IActivityLifeCycle* activity = LifeCycle()) activity->Reset();
}

}  // namespace game

#include "game/core/play/activity_contract.h"

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/level_pictures.h"
#include "game/core/play/stars_manager.h"
#include "game/core/progress/data_manager.h"
#include "game/services/analytics/analytics.h"

namespace game {

ActivityContract::ActivityContract(engine::Component& owner, ActivityID activity, Steps steps)
    : _owner(owner), _activity(activity), _steps(std::move(steps)) {}

void ActivityContract::Start(const engine::World& world) {
  _dataManager = DataManager::Find(world);
  _hintManager = HintManager::Find(world);
  BuildLevel();
  ResetTimer();
}

void ActivityContract::ShowWin(float delay) {
  ShowWin(delay, DefaultActions());
}

void ActivityContract::ShowWin(float delay, WinActions actions) {
  // The level is over: a hand still showing points at nothing left to do.
  if (HintManager* hint = _hintManager.Get()) hint->StopHint();
  PauseTimer();
  PrefetchWinChoices();
  if (GameData* d = data()) d->SetActiveActivityGainedStars();
  if (DialogManager* dialogs = dialogManager.Get())
    dialogs->ShowWinDialog(StarsLeft(), std::move(actions.onNextLevel), std::move(actions.onReplay),
                           std::move(actions.onAdClosed), delay);
}

ActivityContract::WinActions ActivityContract::DefaultActions() {
  return {Guarded(&ActivityContract::NextLevel), Guarded(&ActivityContract::Replay),
          Guarded(&ActivityContract::AdClosed)};
}

std::function<void()> ActivityContract::Guarded(void (ActivityContract::*step)()) {
  // The contract lives inside its owner, so a live owner means a live contract.
  return [owner = _owner, this, step] {
    if (owner) (this->*step)();
  };
}

void ActivityContract::PrefetchWinChoices() {
  const ActivityData* own = record();
  engine::Component* owner = _owner.Get();
  if (!own || !owner) return;
  // The win dialog's buttons build the next level or this one again in the frame of the tap:
  // their pictures are decoded while the dialog shows.
  engine::World& world = owner->world();
  PrefetchLevelPictures(world, _activity, *own, own->currentLevel);
  if (own->currentLevel + 1 < own->getNumLevels())
    PrefetchLevelPictures(world, _activity, *own, own->currentLevel + 1);
}

void ActivityContract::NextLevel() {
  ActivityData* own = record();
  if (!own) return;
  // The timer is still paused since the win, so this is the count the dialog showed.
  own->AdvanceLevel(StarsLeft());
  BuildLevel();
  ResetTimer();
  // The activity's own name: the play scene shows only the panel of the active activity, so
  // this is the active activity's name, and it stays right even when a test shows another.
  if (_owner)
    Analytics::LogLevelEvent(_owner->world(), ActivityIDName(_activity), own->currentLevel);
}

void ActivityContract::Replay() {
  BuildLevel();
  ResetTimer();
}

void ActivityContract::BuildLevel() {
  // A hand left from the deal being cleared would point at a piece the new deal may not have
  // there: every build starts without one, and the activity shows its own when due.
  if (HintManager* hint = _hintManager.Get()) hint->StopHint();
  if (_steps.buildLevel) _steps.buildLevel();
}

void ActivityContract::AdClosed() {
  ResetTimer();
}

void ActivityContract::ResetTimer() {
  StarsManager* timer = starsManager.Get();
  if (!timer) return;
  int64_t millis = 0;
  if (_steps.timeForLevel) {
    millis = _steps.timeForLevel();
  } else if (const ActivityData* own = record()) {
    millis = own->GetTimeForLevel();
  } else {
    millis = ActivityData{}.GetTimeForLevel();  // no record owner: the budget of a first level
  }
  timer->Reset(millis, _steps.onTimeUp);
}

void ActivityContract::PauseTimer() {
  if (StarsManager* timer = starsManager.Get()) timer->Pause();
}

void ActivityContract::ResumeTimer() {
  if (StarsManager* timer = starsManager.Get()) timer->Resume();
}

GameData* ActivityContract::data() const {
  DataManager* owner = _dataManager.Get();
  return owner ? &owner->data : nullptr;
}

ActivityData* ActivityContract::record() const {
  GameData* d = data();
  return d ? &d->GetActivityData(_activity) : nullptr;
}

int ActivityContract::StarsLeft() const {
  const StarsManager* timer = starsManager.Get();
  return timer ? timer->GetNumStarsLeft() : 0;
}

}  // namespace game

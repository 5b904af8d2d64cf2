#include "game/activities/spot_difference/diff_canvas_manager.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/activities/kit/wrong_move_cue.h"
#include "game/activities/spot_difference/diff_activity_manager.h"
#include "game/core/progress/activity_data.h"

namespace game {

namespace {

// Calls the member while the manager exists.
std::function<void()> Bound(DiffCanvasManager& manager, void (DiffCanvasManager::*step)()) {
  return [target = engine::Ref<DiffCanvasManager>(manager), step] {
    if (target) (target.Get()->*step)();
  };
}

}  // namespace

DiffActivityManager* DiffCanvasManager::activeManager() const {
  engine::GameObject* level = _activeLevel.Get();
  return level ? level->GetComponent<DiffActivityManager>() : nullptr;
}

void DiffCanvasManager::ShowCurrentLevel() {
  if (engine::GameObject* shown = _activeLevel.Get()) shown->SetActive(false);
  _activeLevel.Reset();
  const ActivityData* record = contract.record();
  if (!record) return;
  const int level = record->currentLevel;
  if (level < 0 || static_cast<std::size_t>(level) >= levels.size() ||
      !levels[static_cast<std::size_t>(level)]) {
    engine::Log::Warning("spot the difference has no level " + std::to_string(level) + " to show");
    return;
  }
  _activeLevel = levels[static_cast<std::size_t>(level)];
  _activeLevel->SetActive(true);
}

void DiffCanvasManager::OnPause() {
  if (DiffActivityManager* level = activeManager()) level->Pause();
}

void DiffCanvasManager::OnResume() {
  if (DiffActivityManager* level = activeManager()) level->Resume();
}

void DiffCanvasManager::OnMissClick(engine::Image& image, engine::Vec2 screen) {
  if (engine::AudioSource* source = _audioSource.Get()) source->PlayOneShot(_missSound);
  WrongMoveCue::MarkTap(image.gameObject(), screen);
  if (DiffActivityManager* level = activeManager()) level->OnMissClicked();
}

void DiffCanvasManager::OnLevelCompleted() {
  ActivityContract::WinActions actions = contract.DefaultActions();
  // Only replay is replaced; the other actions stay the contract's defaults.
  actions.onReplay = Bound(*this, &DiffCanvasManager::RestartLevel);
  contract.ShowWin(0, std::move(actions));
}

void DiffCanvasManager::RestartLevel() {
  contract.ResetTimer();
  if (DiffActivityManager* level = activeManager()) level->Restart();
}

void DiffCanvasManager::Exit() {
  engine::Tween::CancelAll();
}

}  // namespace game

#include "game/core/play/win_dialog_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/core/play/pick_star.h"
#include "game/core/play/play_manager.h"
#include "game/core/progress/data_manager.h"
#include "game/services/ads/ads_off.h"
#include "game/services/analytics/analytics.h"
#include "game/services/analytics/event_strings.h"
#include "game/services/review/app_review_manager.h"

namespace game {

void WinDialogManager::Start() {
  ReviewManager();
}

AppReviewManager* WinDialogManager::ReviewManager() {
  // Looked up when the dialog starts; again at use if the object came later.
  if (!_appReviewManager)
    if (engine::GameObject* holder = world().FindWithTag(AppReviewManager::TAG))
      _appReviewManager = holder->GetComponent<AppReviewManager>();
  return _appReviewManager.Get();
}

void WinDialogManager::Show(int numStars, std::function<void()> onNextLevel,
                            std::function<void()> onReplay, std::function<void()> onAdClosed) {
  _isShown = true;
  if (PlayManager* play = playManager.Get()) play->HideActivity();
  for (const auto& star : stars)
    if (PickStar* s = star.Get()) s->HideStar();

  // No next button after the last level. A record already past its last level (which the
  // menus never open) offers none either, so next can never build a level that does not exist.
  bool hasNext = true;
  if (const DataManager* owner = DataManager::Find(world())) {
    const ActivityData& record = owner->data.GetActivityData(owner->data.activeActivityID);
    hasNext = record.currentLevel < record.getNumLevels() - 1;
  }
  if (engine::Button* next = nextButton.Get()) next->gameObject().SetActive(hasNext);

  _numStars = numStars;
  _onNextLevel = std::move(onNextLevel);
  _onReplay = std::move(onReplay);
  _onAdClosed = std::move(onAdClosed);
  gameObject().SetActive(true);
  StopCoroutine(_starSequence);
  _starSequence = StartCoroutine(StarSequence(numStars));
}

engine::Routine WinDialogManager::StarSequence(int numStars) {
  for (std::size_t i = 0; i < stars.size(); ++i) {
    const bool earned = static_cast<int>(i) < numStars;
    if (PickStar* s = stars[i].Get()) s->Show(earned);
    if (engine::AudioSource* source = audioSource.Get(); earned && source && starSound)
      source->PlayOneShot(starSound);
    auto interval = engine::Wait(STAR_INTERVAL);
    co_await interval;
  }
  _starSequence = {};
  if (AppReviewManager* review = ReviewManager()) review->RequireRate();
}

void WinDialogManager::OnNextClicked() {
  NextBeforeAd();
  if (!AdsOff(world())) {
    engine::Ref<WinDialogManager> self(this);
    ShowInterstitialThen([self] {
      if (self && self->_onAdClosed) self->_onAdClosed();
    });
  }
  Analytics::LogEvent(world(), EventStrings::WIN_DIALOG, "next_clicked");
}

void WinDialogManager::NextBeforeAd() {
  // Closed before the level is built: closing brings back the hint hand frozen behind the
  // dialog, and the new level must have the last word on it.
  if (PlayManager* play = playManager.Get()) play->UnHideActivity();
  std::function<void()> next = _onNextLevel;
  CloseDialog();
  if (next) next();
}

void WinDialogManager::OnReplayClicked() {
  ReplayBeforeAd();
  Analytics::LogEvent(world(), EventStrings::WIN_DIALOG, "replay_clicked");
}

void WinDialogManager::ReplayBeforeAd() {
  if (PlayManager* play = playManager.Get()) play->UnHideActivity();
  std::function<void()> replay = _onReplay;
  CloseDialog();
  if (replay) replay();
}

void WinDialogManager::OnMenuButtonClicked() {
  SingleDialogManager::OnMenuButtonClicked();
  DataManager* owner = DataManager::Find(world());
  if (!owner) return;
  GameData& data = owner->data;
  ActivityData& record = data.GetActivityData(data.activeActivityID);
  // A level completed before has been celebrated already: the menu plays no stars-added
  // effect for it.
  if (record.currentLevel < static_cast<int>(record.levelsData.levelsData.size()))
    data.UnsetActiveActivityGainedStars();
  record.AdvanceLevel(_numStars);
}

void WinDialogManager::Exit() {
  engine::Tween::CancelAll();
}

void WinDialogManager::CloseDialog() {
  // The star sequence of this win ends with the dialog; a hidden dialog's routine would only
  // stand still and come back with the next win.
  StopCoroutine(_starSequence);
  _starSequence = {};
  Close();
}

}  // namespace game

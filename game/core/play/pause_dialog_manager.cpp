#include "game/core/play/pause_dialog_manager.h"

#include "engine/core/game_object.h"
#include "game/core/play/play_manager.h"
#include "game/services/ads/ads_off.h"
#include "game/services/analytics/analytics.h"
#include "game/services/analytics/event_strings.h"

namespace game {

void PauseDialogManager::Show() {
  _isShown = true;
  gameObject().SetActive(true);
  if (PlayManager* play = playManager.Get()) play->PauseActivity();
}

void PauseDialogManager::OnPlayButtonClicked() {
  if (PlayManager* play = playManager.Get()) play->ResumeActivity();
  Close();
  Analytics::LogEvent(world(), EventStrings::PAUSE_DIALOG, "play_clicked");
}

void PauseDialogManager::OnReplayButtonClicked() {
  ReplayBeforeAd();
  if (!AdsOff(world())) ShowInterstitialThen(nullptr);
  Analytics::LogEvent(world(), EventStrings::PAUSE_DIALOG, "replay_clicked");
}

void PauseDialogManager::ReplayBeforeAd() {
  // Closed first: closing brings back the hint hand frozen behind the dialog, and the level
  // dealt again must have the last word on it.
  Close();
  if (PlayManager* play = playManager.Get()) play->ResetActivity();
}

}  // namespace game

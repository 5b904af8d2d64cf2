#include "game/core/play/single_dialog_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/services/ads/ads_off.h"
#include "game/services/ads/interstitial_ads.h"
#include "game/services/analytics/analytics.h"
#include "game/services/analytics/event_strings.h"

namespace game {

void SingleDialogManager::OnMenuButtonClicked() {
  engine::Tween::CancelAll();
  if (AdsOff(world())) {
    MenuAfterAd();
  } else {
    // The ad comes after the dialog, never over it. The dialog still counts as open until the
    // scene goes, so nothing else opens behind the card.
    gameObject().SetActive(false);
    engine::Ref<SingleDialogManager> self(this);
    ShowInterstitialThen([self] {
      if (self) self->MenuAfterAd();
    });
  }
  Analytics::LogEvent(world(), EventStrings::PAUSE_DIALOG, "menu_clicked");
}

void SingleDialogManager::MenuAfterAd() {
  _isShown = false;
  world().LoadScene(MENU_SCENE);
}

void SingleDialogManager::ShowInterstitialThen(std::function<void()> action) {
  if (InterstitialAds* ads = interstitialAds.Get()) {
    ads->ShowInterstitial(std::move(action));
  } else if (action) {
    // A scene without the ad holder goes on as if no ad was ready.
    action();
  }
}

void SingleDialogManager::Close() {
  gameObject().SetActive(false);
  _isShown = false;
  // A copy: the action may reopen or replace it while it runs.
  if (std::function<void()> closed = _onDialogClosed) closed();
}

}  // namespace game

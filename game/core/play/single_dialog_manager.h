#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class InterstitialAds;

/// What the win dialog and the pause dialog share: whether the dialog is open, what to call when
/// it closes, and the menu button, which leaves the play scene behind an interstitial.
class SingleDialogManager : public engine::Component {
 public:
  static constexpr const char* MENU_SCENE = "ActivityMenuScene";

  engine::Ref<InterstitialAds> interstitialAds;  // set in the scene

  bool IsShown() const { return _isShown; }
  void SetIsShown(bool shown) { _isShown = shown; }
  /// Set by the dialog coordinator each time it opens the dialog.
  void SetOnDialogClosed(std::function<void()> action) { _onDialogClosed = std::move(action); }

  /// Stops every running tween and leaves for the activity menu; when ads are on, the dialog
  /// goes first and the interstitial shows before the menu. Both dialogs log the same event.
  virtual void OnMenuButtonClicked();
  void MenuAfterAd();

 protected:
  /// Runs the action after the visit's interstitial, or at once when there is none to show.
  void ShowInterstitialThen(std::function<void()> action);
  /// Hides the dialog's object, clears the open flag and tells the coordinator.
  void Close();

  bool _isShown = false;
  std::function<void()> _onDialogClosed;
};

}  // namespace game

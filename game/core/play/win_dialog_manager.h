#pragma once

#include <array>
#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/play/single_dialog_manager.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace game {

class AppReviewManager;
class PickStar;
class PlayManager;

/// The dialog of a won level: pops the earned stars in one by one with a sound each, then asks
/// the store for a review, and offers next (when there is a next level), replay and menu.
class WinDialogManager : public SingleDialogManager {
 public:
  static constexpr double STAR_INTERVAL = 0.5;  // seconds between two stars

  // Set in the scene.
  std::array<engine::Ref<PickStar>, 3> stars;
  engine::Ref<engine::AudioSource> audioSource;
  engine::AudioClipPtr starSound;
  engine::Ref<PlayManager> playManager;
  engine::Ref<engine::Button> nextButton;

  void Start() override;

  /// Opens the dialog for a result of numStars (0 to 3) and the activity's three actions.
  void Show(int numStars, std::function<void()> onNextLevel, std::function<void()> onReplay,
            std::function<void()> onAdClosed);
  void OnNextClicked();
  void NextBeforeAd();
  void OnReplayClicked();
  void ReplayBeforeAd();
  /// Leaves for the menu, recording the result of the level just won.
  void OnMenuButtonClicked() override;
  void Exit();

 private:
  engine::Routine StarSequence(int numStars);
  /// Hides the dialog and drops its star sequence, which must not carry over into the next win.
  void CloseDialog();
  AppReviewManager* ReviewManager();

  int _numStars = 0;
  std::function<void()> _onNextLevel;
  std::function<void()> _onReplay;
  std::function<void()> _onAdClosed;
  engine::Ref<AppReviewManager> _appReviewManager;
  engine::RoutineHandle _starSequence;
};

}  // namespace game

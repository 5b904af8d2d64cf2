#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/activities/kit/activity_manager.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class DiffActivityManager;

/// The spot-the-difference panel: shows the level object of the record's current level, links
/// it to the star timer, the dialogs and the record, and answers the pause dialog. The star
/// timer and the dialog coordinator are the contract's fields, set in the scene.
class DiffCanvasManager : public ActivityManager {
 public:
  static constexpr ActivityID ID = ActivityID::DIFF;

  DiffCanvasManager() : ActivityManager(ID) {}

  // Set in the scene.
  /// Element i is the object of level i, inactive until shown; each has a DiffActivityManager.
  std::vector<engine::Ref<engine::GameObject>> levels;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::AudioClipPtr _missSound;
  void BuildLevel() override { ShowCurrentLevel(); }
  void Reset() override { RestartLevel(); }

  /// A tap on a picture outside its hotspots, at the screen point: the miss sound, a mark where
  /// the finger was, and the hint re-armed.
  void OnMissClick(engine::Image& image, engine::Vec2 screen);
  /// The level's last find has settled: on to the win dialog.
  void OnLevelCompleted();
  // The win dialog's actions.
  void NextLevel() { contract.NextLevel(); }
  void RestartLevel();
  void OnAdClosed() { contract.AdClosed(); }
  /// Cancels every running tween; for a control of the scene.
  void Exit();

  engine::GameObject* activeLevel() const { return _activeLevel.Get(); }
  DiffActivityManager* activeManager() const;

 protected:
  void OnPause() override;
  void OnResume() override;

 private:
  /// Hides the level shown and shows the one of the record's currentLevel.
  void ShowCurrentLevel();

  engine::Ref<engine::GameObject> _activeLevel;
};

}  // namespace game

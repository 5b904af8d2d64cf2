#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "game/activities/kit/idle_hint.h"

namespace engine {
class AudioSource;
class Image;
class ParticleBurst;
}  // namespace engine

namespace game {

class DiffCanvasManager;
class HintManager;
class ScoreManager;

/// One level of spot the difference: its two pictures, the paired hotspots where they differ,
/// the circling trails of the differences found, the score row and the idle hint.
class DiffActivityManager : public engine::Component {
 public:
  static constexpr const char* TRAIL_TAG = "TrailObject";
  static constexpr double HINT_IDLE_SECONDS = 4;
  static constexpr float TRAIL_DEGREES_PER_FRAME = 10;
  static constexpr float TRAIL_TOTAL_DEGREES = 2000;
  static constexpr double COMPLETION_DELAY = 2;

  // Set in the scene.
  /// The differences on the left picture, each a tap target with a rectangle; element i pairs
  /// with rightDifferences[i].
  std::vector<engine::Ref<engine::GameObject>> leftDifferences;
  std::vector<engine::Ref<engine::GameObject>> rightDifferences;
  /// The circling trail: an object with a rectangle and a trail renderer below it.
  engine::Prefab leftTrailObjectTemplate;
  engine::Prefab rightTrailObjectTemplate;
  std::vector<engine::Ref<engine::ParticleBurst>> likeParticles;
  engine::Ref<ScoreManager> scoreManager;
  engine::Ref<DiffCanvasManager> diffCanvasManager;
  engine::Ref<engine::Image> leftImage;
  engine::Ref<engine::Image> rightImage;
  std::string leftImagePath;  // names as the level table gives them (DiffPicturePath)
  std::string rightImagePath;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::AudioClipPtr _paintSound;

  /// Sets the level up when its object is first shown. Done on waking rather than at Start,
  /// which comes a frame later, after that frame's taps: a tap must never find the level
  /// half set up and have its find wiped by the set-up.
  void Awake() override;
  /// Shows the hint once the child has been idle long enough.
  void Update() override;

  /// A tap on either hotspot of difference `index`.
  void OnDiffClicked(int index);
  /// A miss: the hint may show again.
  void OnMissClicked() { _hint.Rearm(); }
  /// Runs COMPLETION_DELAY seconds after the last difference is found.
  void LevelCompleted();
  /// Plays the level again from its start: no trails, nothing found, untouched marks.
  void Restart();
  /// Hides the trails (the pause dialog covers the level) and shows them again.
  void Pause();
  void Resume();

  /// Circles the two trail copies about their hotspots, TRAIL_DEGREES_PER_FRAME a frame, until
  /// TRAIL_TOTAL_DEGREES; ends early once the left copy or hotspot is gone.
  engine::Routine RotateTrail(engine::Ref<engine::GameObject> leftTrail,
                              engine::Ref<engine::GameObject> leftObj,
                              engine::Ref<engine::GameObject> rightTrail,
                              engine::Ref<engine::GameObject> rightObj);

  const std::vector<int>& discoveredIndexes() const { return _diffDiscoveredIndexes; }
  engine::GameObject* leftTrailObject() const { return _leftTrailObject.Get(); }
  engine::GameObject* rightTrailObject() const { return _rightTrailObject.Get(); }
  /// The trail copies of this level, shown or hidden.
  std::vector<engine::GameObject*> TrailObjects() const;

 private:
  engine::GameObject* CopyTrail(const engine::Prefab& trailTemplate,
                                const engine::GameObject& hotspot);
  engine::Routine CompleteLater();
  void RemoveTrails();

  std::vector<int> _diffDiscoveredIndexes;
  engine::Ref<engine::GameObject> _leftTrailObject;
  engine::Ref<engine::GameObject> _rightTrailObject;
  engine::Ref<HintManager> _hintManager;
  // Counts from the level's start; a miss re-arms it without restarting the count.
  IdleHint _hint{HINT_IDLE_SECONDS};
  // The wait before LevelCompleted, stopped by a restart so a replayed level cannot be won by
  // the finds made before it.
  engine::RoutineHandle _completion;
};

}  // namespace game

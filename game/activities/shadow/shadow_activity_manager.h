#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/activities/kit/activity_manager.h"
#include "game/activities/kit/feedback_bursts.h"
#include "game/activities/kit/idle_hint.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class DragPiece;
class ShadowActivityImage;
class ShadowImageData;

/// Runs a level of shadow match: three stages, each a row of pictures above a row of their
/// shadows in another order. A picture dragged over its own shadow lays itself into it at once;
/// any other drop sends it back to its row. The hint hand shows the way from the last picture
/// still unmatched to its shadow once the child has been idle for a while.
class ShadowActivityManager : public ActivityManager {
 public:
  ShadowActivityManager() : ActivityManager(ActivityID::SHADOW) {}

  static constexpr double HINT_IDLE_SECONDS = 4;
  static constexpr float HINT_TWEEN_SECONDS = 2;
  static constexpr float WIN_DIALOG_DELAY = 1;

  // Set in the scene.
  /// The two rows, each with a horizontal layout that places a fresh deal.
  engine::Ref<engine::GameObject> imagesPanel, shadowsPanel;
  /// Each builds a piece under the row it is given: a picture (an image, a ShadowImageData, a
  /// DragPiece, a trigger box collider and a canvas of its own) or a shadow (an image, a
  /// ShadowActivityImage and a box collider).
  engine::Prefab imageTemplate, shadowImageTemplate;
  FeedbackBursts bursts;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::AudioClipPtr _advanceSound, _putSound;

  void Start() override;
  void Update() override;
  /// The level from its first stage again; the star timer keeps the time it has used.
  void Reset() override;
  void BuildLevel() override;

  /// Deals the next stage: fresh pictures and shadows in two independent orders.
  void NextStage();

  int currStageInLevel() const { return _currStageInLevel; }
  /// Every stage of the level is solved.
  bool Won() const;
  int currSolvedPieces() const { return _currSolvedPieces; }
  /// The pictures and shadows of the stage, in row order.
  std::vector<ShadowImageData*> Pictures() const;
  std::vector<ShadowActivityImage*> Shadows() const;
  const IdleHint& hint() const { return _hint; }

 private:
  void SetUpPicture(engine::GameObject& picture, int index);
  void OnBeginImageDrag();
  void OnEndImageDrag();
  /// A held picture touched another piece: a match when that is its own shadow.
  void OnContact(ShadowImageData& picture, engine::GameObject& other);
  void OnStageSolved(const engine::Transform& at);
  void PlayHint();
  void ClearObjects();
  void ShowWinDialog();
  void PlayOnce(const engine::AudioClipPtr& clip) const;

  IdleHint _hint{HINT_IDLE_SECONDS};
  int _currStageInLevel = 0;
  int _currSolvedPieces = 0;
  int _stageSize = 0;
};

}  // namespace game

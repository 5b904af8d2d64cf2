#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/activities/kit/activity_manager.h"
#include "game/activities/kit/feedback_bursts.h"
#include "game/activities/kit/idle_hint.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

/// Runs a level of colour match: two rows each holding one picture of every pair of the level in
/// its own random order. The child drags a bottom picture onto its partner above; when the two
/// meet both vanish, and once the last pair has gone the win dialog opens. Pictures keep their
/// places when others vanish: the rows are laid out once per level and then left alone.
class MatchColorActivity : public ActivityManager {
 public:
  MatchColorActivity() : ActivityManager(ActivityID::MATCH) {}

  static constexpr double HINT_IDLE_SECONDS = 4;   // from the last drag or match to the hint
  static constexpr float HINT_MOVE_SECONDS = 2;    // the hand's glide from bottom to top
  static constexpr float WIN_DIALOG_DELAY = 1.0f;  // from the last match to the win dialog
  static constexpr float COLLIDER_SHARE = 0.5f;    // pictures meet when their central halves do

  // Set in the scene.
  engine::Ref<engine::GameObject> topPanel, bottomPanel;
  /// A top picture (image, box collider) and a draggable bottom one (image, box collider,
  /// DragPiece, ColorMatchImageHandler).
  engine::Prefab topImageTemplate, bottomImageTemplate;
  FeedbackBursts bursts;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::AudioClipPtr _advanceSound;

  /// The level `currentLevel`: the rows emptied and laid out afresh.
  void BuildLevel() override;
  void Update() override;

  void OnBeginDrag();
  void OnEndDrag();
  /// A held bottom picture met its partner: both vanish, then the next move or the win.
  void OnPairMet(engine::GameObject& bottom, engine::GameObject& top);

  /// The picture set in use.
  int setIndex() const { return _setIndex; }

 private:
  void Init();
  void AddImages(int index, engine::GameObject& panel, const engine::Prefab& imageTemplate,
                 const char* prefix);
  static void SetColliders(const engine::GameObject& panel);
  void OnImageDestroyed(bool last);
  void PlayHint();

  int _setIndex = 0;
  bool _showHint = true;
  /// Counts from the last drag's end, match or level set-up.
  IdleHint _lastClicked{HINT_IDLE_SECONDS};
};

}  // namespace game

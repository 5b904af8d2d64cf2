#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Every short sound effect of the puzzle side, one operation each. Each plays as a one-shot on
/// the same source, so effects overlap instead of cutting each other off. Lives on the object
/// tagged "SoundsPlayer"; callers look it up by that tag when they need it.
class SoundsPlayer : public engine::Component {
 public:
  static constexpr const char* TAG = "SoundsPlayer";
  static constexpr double WIN_VOICE_DELAY = 1.0;  // seconds from the win effect to the voice

  // Set in the scene.
  engine::Ref<engine::AudioSource> oneShotAudioSource;
  engine::AudioClipPtr clickHeavyClip;
  engine::AudioClipPtr winSoundEffect;
  engine::AudioClipPtr winVoice;
  engine::AudioClipPtr starsAdded;
  engine::AudioClipPtr balloonPop;
  engine::AudioClipPtr loseStar;
  engine::AudioClipPtr flipCard;
  engine::AudioClipPtr gainSound;
  engine::AudioClipPtr woodSound;

  /// The player of the running world (on the object tagged "SoundsPlayer"), or nullptr.
  static SoundsPlayer* Find(const engine::World& world);

  void PlayClickHeavy() { PlayOnce(clickHeavyClip); }
  /// The win effect now and the win voice a second later.
  void PlayWinSound();
  void PlayWinSoundEffect() { PlayOnce(winSoundEffect); }
  void PlayWinVoice() { PlayOnce(winVoice); }
  void PlayStarsAddedSound() { PlayOnce(starsAdded); }
  void PlayBalloonPopSound() { PlayOnce(balloonPop); }
  void PlayLoseStarSound() { PlayOnce(loseStar); }
  void PlayFlipCardSound() { PlayOnce(flipCard); }
  void PlayGainSound() { PlayOnce(gainSound); }
  void PlayWoodSound() { PlayOnce(woodSound); }

 private:
  void PlayOnce(const engine::AudioClipPtr& clip) const;
  engine::Routine WinVoiceLater();
};

}  // namespace game

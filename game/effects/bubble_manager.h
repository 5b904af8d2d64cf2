#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/easings.h"

namespace engine {
class Animator;
}

namespace game {

/// One celebration bubble: it rises (or drops in and bobs), breathes while it travels, and pops
/// when tapped. It removes itself when its journey ends.
class BubbleManager : public engine::Component {
 public:
  static constexpr const char* PLAY_PARAMETER = "play";

  engine::Ref<engine::Animator> animator;  // set in the template
  bool clicked = false;                    // the bubble has been popped

  /// From start to end in world space: over a random 5 to 10 seconds when `type` is linear,
  /// else over 3 seconds with that easing.
  void AnimateBubble(engine::Vec3 startPosition, engine::Vec3 endPosition, engine::Ease type);
  /// From the top down to a height and back up again, with an elastic ease.
  void AnimateBubbleLoop(engine::Vec3 upPosition, engine::Vec3 downPosition);
  /// The pop: stops its journey, gives a quick squeeze, then plays the pop animation.
  void OnBubbleClicked();
  void PlayAnimation();
  void OnBubbleFinished();

 private:
  void Breathe();
  engine::Routine PlayAnimationAfter(double seconds);
};

}  // namespace game

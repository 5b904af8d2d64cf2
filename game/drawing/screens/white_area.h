#pragma once

#include "engine/core/component.h"

namespace engine {
class Animator;
class World;
}  // namespace engine

namespace game::drawing {

/// The white backdrop behind a dialog; the first one that wakes lends its animator to the run.
/// A backdrop starts lowered each time it becomes active.
class WhiteArea : public engine::Component {
 public:
  /// The backdrop's animator, or null before any backdrop has woken (or after it is gone).
  static engine::Animator* WhiteAreaAnimator(engine::World& world);
  static void Hide(engine::World& world);

  void Awake() override;
  void OnEnable() override;
};

}  // namespace game::drawing

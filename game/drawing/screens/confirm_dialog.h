#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

namespace game::drawing {

/// A yes/no dialog opened and closed through its animator, with the white backdrop behind it.
class ConfirmDialog : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;           // its own when not set
  engine::Ref<engine::Animator> whiteAreaAnimator;  // that of "whiteArea" when not set
  bool visible = false;

  void Awake() override;
  void Start() override;
  void Show();
  void Hide();
};

}  // namespace game::drawing

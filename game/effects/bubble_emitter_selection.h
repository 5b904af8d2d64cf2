#pragma once

#include "game/effects/bubbles_emitter.h"

namespace game {

/// The bubbles of a spent star on the activity menu: a few drop in anywhere across the area and
/// bob above a middle mark.
class BubbleEmitterSelection : public BubblesEmitter {
 public:
  engine::Ref<engine::Transform> middle;  // the lowest point reached is between down and middle

  /// Always drops and bobs; `loop` is not used.
  engine::Routine Emit(bool loop) override;
};

}  // namespace game

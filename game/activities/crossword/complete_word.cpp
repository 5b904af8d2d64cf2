/*
 * Hands the whole animation to one tween, so no per-frame update is needed.
 */
#include "game/activities/crossword/complete_word.h"

#include "engine/tween/tween.h"

namespace game {

void CompleteWord::Start() {
  engine::Tween::Scale(gameObject(), END_SCALE, SECONDS).Ease(engine::Ease::InBack);
}

}  // namespace game

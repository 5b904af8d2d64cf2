#include "game/activities/spot_difference/score_manager.h"

#include "engine/core/game_object.h"
#include "engine/io/resources.h"
#include "engine/ui/image.h"

namespace game {

void ScoreManager::Set(int num) {
  // Removed at once, so the new marks are the row's only children from this frame on.
  while (transform().childCount() > 0)
    world().DestroyImmediate(transform().GetChild(transform().childCount() - 1).gameObject());
  if (scoreImageTemplate)
    for (int i = 0; i < num; ++i) world().Instantiate(scoreImageTemplate, &transform());
  _nextScore = 0;
}

void ScoreManager::OnDiffFound() {
  if (_nextScore < transform().childCount())
    if (auto* mark = transform().GetChild(_nextScore).gameObject().GetComponent<engine::Image>())
      mark->sprite = engine::Resources::LoadSprite(world(), TICK_PICTURE);
  ++_nextScore;
}

}  // namespace game

#include "game/core/play/pick_star.h"

#include "engine/core/game_object.h"
#include "engine/io/resources.h"
#include "engine/render/particle_burst.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {

void PickStar::Start() {
  _originalScale = {0.4f, 0.4f, 0.4f};
}

void PickStar::Show(bool isFull) {
  // The dialog is hidden between wins, and a hidden object's routines only stand still: a pop
  // still pending from the last win must not go off in this one.
  StopCoroutine(_pending);
  _pending = StartCoroutine(ShowAfterDelay(isFull));
}

engine::Routine PickStar::ShowAfterDelay(bool isFull) {
  auto delayed = engine::Wait(SHOW_DELAY);
  co_await delayed;
  _pending = {};
  if (isFull) {
    ShowStar();
  } else {
    HideStar();
  }
}

void PickStar::ShowStar() {
  engine::Image* image = star.Get();
  if (!image) return;
  image->sprite = engine::Resources::LoadSprite(world(), STAR_PICTURE);
  if (engine::ParticleBurst* burst = particles.Get()) burst->Play();
  engine::Tween::Scale(*image, _originalScale, GROW_SECONDS).Ease(engine::Ease::OutElastic);
  if (engine::GameObject* outline = emptyStar.Get()) outline->SetActive(false);
}

void PickStar::HideStar() {
  engine::Image* image = star.Get();
  if (!image) return;
  // A grow left over from the last win would otherwise resume when the dialog shows again.
  engine::Tween::Cancel(*image);
  image->transform().localScale = {0, 0, 0};
}

}  // namespace game

#include "scenes/puzzle/dialog_shade.h"

#include "engine/core/game_object.h"

namespace scenes {

void ShadeWhileOpen::Show(bool shown) const {
  if (engine::GameObject* s = shade.Get()) s->SetActive(shown);
}

}  // namespace scenes

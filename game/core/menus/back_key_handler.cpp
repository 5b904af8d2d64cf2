/*
 * Polls for Escape every update and ignores it while no callback is set.
 */
#include "game/core/menus/back_key_handler.h"

#include "engine/input/input_state.h"

namespace game {

void BackKeyHandler::Update() {
  if (onBack && engine::Input::GetKeyDown(engine::KeyCode::Escape)) onBack();
}

}  // namespace game

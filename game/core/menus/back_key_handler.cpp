#include "game/core/menus/back_key_handler.h"

#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "game/services/ads/ad_cover.h"

namespace game {

void BackKeyHandler::Update() {
  // Under an interstitial the key is the card's: a pause dialog opened behind it would be
  // waiting, unasked for, when the card goes.
  if (AdCoversScreen(world())) return;
  if (onBack && engine::Input::GetKeyDown(engine::KeyCode::Escape)) onBack();
}

}  // namespace game

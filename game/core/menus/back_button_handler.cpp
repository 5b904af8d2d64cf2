/*
 * Starts a black fade to whichever scene the caller names, keeping no state itself.
 */
#include "game/core/menus/back_button_handler.h"

#include "engine/core/world.h"
#include "engine/render/scene_fade.h"

namespace game {

void BackButtonHandler::OnBackClicked(const std::string& backToScene) {
  engine::SceneFade::Start(world(), backToScene, engine::Color::Black(), FADE_SPEED);
}

}  // namespace game

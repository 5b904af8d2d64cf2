#include "game/core/menus/first_page_handler.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/scene_fade.h"
#include "game/core/sound/sounds_player.h"
#include "game/services/analytics/analytics.h"
#include "game/services/analytics/event_strings.h"

namespace game {

void FirstPageHandler::Start() {
  if (engine::Screen* screen = world().Get<engine::Screen>()) screen->neverSleep = true;
}

void FirstPageHandler::OnPlayClicked() {
  if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayClickHeavy();
  engine::SceneFade::Start(world(), NEXT_SCENE, engine::Color::Black(), FADE_SPEED);
  Analytics::LogEvent(world(), EventStrings::FLOW, EventStrings::PLAY_CLICKED);
}

}  // namespace game

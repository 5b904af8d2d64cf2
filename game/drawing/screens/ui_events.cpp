#include "game/drawing/screens/ui_events.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/drawing/pictures/shapes_manager.h"
#include "game/drawing/section/audio_sources.h"
#include "game/drawing/section/drawing_scenes.h"
#include "game/services/analytics/analytics.h"

namespace game::drawing {

std::string ChosenPictureName(engine::World& world) {
  const ShapesManager* shapes = ShapesManager::Instance(world);
  const engine::GameObject* instance = shapes ? shapes->CurrentInstance() : nullptr;
  return instance ? instance->name : std::string();
}

void UIEvents::ClickSound() {
  engine::AudioSource* effects = AudioSources::KeptSFX(gameObject().world());
  if (effects && clickEventClip) effects->PlayOneShot(clickEventClip);
}

void UIEvents::LoadAlbumScene() {
  gameObject().world().LoadScene(ALBUM_SCENE);
  ClickSound();
}

void UIEvents::LoadGameScene() {
  engine::World& world = gameObject().world();
  world.LoadScene(GAME_SCENE);
  ClickSound();
  game::Analytics::LogEvent(world, "GameLoaded", ChosenPictureName(world));
}

void UIEvents::LoadFirstPageScene() {
  gameObject().world().LoadScene(FIRST_PAGE_SCENE);
  ClickSound();
}

}  // namespace game::drawing

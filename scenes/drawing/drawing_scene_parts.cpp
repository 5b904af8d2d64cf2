#include "scenes/drawing/drawing_scene_parts.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builders.h"
#include "game/core/menus/back_key_handler.h"
#include "game/drawing/pictures/shapes_manager.h"
#include "game/drawing/screens/ui_events.h"
#include "game/drawing/section/audio_sources.h"
#include "game/drawing/section/scene_startup.h"
#include "game/drawing/section/singleton_manager.h"
#include "game/services/ads/ads_manager.h"
#include "scenes/puzzle/first_page_scene.h"

namespace scenes {

namespace ui = engine::ui_build;
namespace draw = game::drawing;

namespace {
// The music and effects pair that serves the whole run.
engine::GameObject& AudioSourcesPrefab(engine::World& world, engine::Transform* parent) {
  engine::GameObject& pair = world.CreateObject("AudioSources", parent);
  auto& music = pair.AddComponent<engine::AudioSource>();
  music.loop = true;
  music.channel = engine::AudioChannel::Music;
  pair.AddComponent<engine::AudioSource>();  // effects
  pair.AddComponent<draw::AudioSources>();
  return pair;
}
}  // namespace

DrawingScene<engine::GameObject> StartDrawingScene(engine::World& world, const char* holderName,
                                                   engine::Color background) {
  BuildKeptObjects(world);
  draw::ShapesManager::FindOrCreate(world);
  game::AdsManager::FindOrCreate(world);
  engine::Camera& camera = ui::AddCamera(world, background);
  engine::Canvas& canvas = ui::AddCanvas(world, "DrawingCanvas", 0);
  engine::GameObject& holder = world.CreateObject(holderName);
  return {camera, canvas.transform(), holder, holder};
}

void FinishDrawingScene(engine::World& world, engine::GameObject& holder, draw::UIEvents& events,
                        std::function<void()> back) {
  events.clickEventClip = engine::AudioSystem::LoadClip(world, "Drawing/Sounds/click");
  holder.AddComponent<draw::SceneStartup>();
  holder.AddComponent<game::BackKeyHandler>().onBack = std::move(back);
  world.CreateObject("SingletonManager")
      .AddComponent<draw::SingletonManager>()
      .values.push_back({"AudioSources", AudioSourcesPrefab});
}

}  // namespace scenes

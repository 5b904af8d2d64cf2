#include "scenes/drawing_scene_parts.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builders.h"
#include "game/core/menus/back_key_handler.h"
#include "game/drawing/logic/audio_sources.h"
#include "game/drawing/logic/scene_startup.h"
#include "game/drawing/logic/shapes_manager.h"
#include "game/drawing/logic/singleton_manager.h"
#include "game/drawing/logic/ui_events.h"
#include "game/drawing/utility/ads_manager.h"
#include "scenes/first_page_scene.h"

namespace scenes {

namespace ui = engine::ui_build;
namespace draw = Fernhollow::Brushvale::Logic;

namespace {
// The music and effects pair that serves the whole run.
engine::GameObject& AudioSourcesPrefab(engine::World& world, engine::Transform* parent) {
  engine::GameObject& pair = world.CreateObject("AudioSources", parent);
  auto& music = pair.AddComponent<engine::AudioSource>();
  music.loop = true;
  pair.AddComponent<engine::AudioSource>();  // effects
  pair.AddComponent<draw::AudioSources>();
  return pair;
}
}  // namespace

DrawingScene BuildDrawingScene(engine::World& world, const char* holderName,
                               engine::Color background,
                               std::function<void(draw::UIEvents&)> back) {
  BuildKeptObjects(world);
  draw::ShapesManager::FindOrCreate(world);
  Fernhollow::Brushvale::Utility::AdsManager::FindOrCreate(world);
  engine::Camera& camera = ui::AddCamera(world, background);
  engine::Canvas& canvas = ui::AddCanvas(world, "DrawingCanvas", 0);

  engine::GameObject& holder = world.CreateObject(holderName);
  auto& events = holder.AddComponent<draw::UIEvents>();
  events.clickEventClip = engine::AudioSystem::LoadClip(world, "Drawing/Sounds/click");
  holder.AddComponent<draw::SceneStartup>();
  holder.AddComponent<game::BackKeyHandler>().onBack = ui::Bind(events, std::move(back));
  world.CreateObject("SingletonManager")
      .AddComponent<draw::SingletonManager>()
      .values.push_back({"AudioSources", AudioSourcesPrefab});
  return {camera, canvas.transform(), holder, events};
}

}  // namespace scenes

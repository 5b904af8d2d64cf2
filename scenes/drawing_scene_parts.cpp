#include "scenes/drawing_scene_parts.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builders.h"
#include "game/core/menus/back_key_handler.h"
#include "game/drawing/logic/scene_startup.h"
#include "game/drawing/logic/shapes_manager.h"
#include "game/drawing/logic/ui_events.h"
#include "game/drawing/utility/ads_manager.h"
#include "scenes/first_page_scene.h"

namespace scenes {

namespace ui = engine::ui_build;
namespace draw = Fernhollow::Brushvale::Logic;

DrawingScene BuildDrawingScene(engine::World& world, const char* holderName,
                               engine::Color background,
                               std::function<void(draw::UIEvents&)> back) {
  BuildKeptObjects(world);
  draw::ShapesManager::FindOrCreate(world);
  Fernhollow::Brushvale::Utility::AdsManager::FindOrCreate(world);
  engine::Camera& camera = ui::AddCamera(world, background);
  engine::Canvas& canvas = ui::AddCanvas(world, "DrawingCanvas", 0);

  engine::GameObject& holder = world.CreateObject(holderName);
  auto& effects = holder.AddComponent<engine::AudioSource>();
  auto& events = holder.AddComponent<draw::UIEvents>();
  events.effects = &effects;
  events.clickEventClip = engine::AudioSystem::LoadClip("Drawing/Sounds/click");
  holder.AddComponent<draw::SceneStartup>();
  holder.AddComponent<game::BackKeyHandler>().onBack = ui::Bind(events, std::move(back));
  return {camera, canvas.transform(), holder, events, effects};
}

}  // namespace scenes

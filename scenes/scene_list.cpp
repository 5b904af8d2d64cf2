#include "scenes/scene_list.h"

#include "engine/core/world.h"
#include "scenes/activity_menu_scene.h"
#include "scenes/drawing_game_scene.h"
#include "scenes/first_page_scene.h"
#include "scenes/play_scene.h"

namespace scenes {

void RegisterAll(engine::World& world) {
  world.RegisterScene(kFirstPageScene, BuildFirstPageScene);
  world.RegisterScene(kActivityMenuScene, BuildActivityMenuScene);
  world.RegisterScene(kPlayScene, BuildPlayScene);
  world.RegisterScene(kDrawingGameScene, BuildDrawingGameScene);
}

}  // namespace scenes

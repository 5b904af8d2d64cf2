#include "scenes/scene_list.h"

#include "engine/core/world.h"
#include "scenes/activity_menu_scene.h"
#include "scenes/drawing_album_scene.h"
#include "scenes/drawing_first_page_scene.h"
#include "scenes/drawing_game_scene.h"
#include "scenes/first_page_scene.h"
#include "scenes/play_scene.h"

namespace scenes {

namespace {

struct SceneEntry {
  const char* name;
  void (*build)(engine::World&);
};

constexpr SceneEntry SCENES[] = {
    {kFirstPageScene, BuildFirstPageScene},
    {kActivityMenuScene, BuildActivityMenuScene},
    {kPlayScene, BuildPlayScene},
    {kDrawingFirstPageScene, BuildDrawingFirstPageScene},
    {kDrawingAlbumScene, BuildDrawingAlbumScene},
    {kDrawingGameScene, BuildDrawingGameScene},
};

}  // namespace

void RegisterAll(engine::World& world) {
  for (const SceneEntry& scene : SCENES) world.RegisterScene(scene.name, scene.build);
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const SceneEntry& scene : SCENES) names.emplace_back(scene.name);
  return names;
}

}  // namespace scenes

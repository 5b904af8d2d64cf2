#include "scenes/scene_list.h"

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "scenes/drawing/drawing_album_scene.h"
#include "scenes/drawing/drawing_first_page_scene.h"
#include "scenes/drawing/drawing_game_scene.h"
#include "scenes/puzzle/activity_menu_scene.h"
#include "scenes/puzzle/first_page_scene.h"
#include "scenes/puzzle/play_scene.h"

namespace scenes {

namespace {

struct SceneEntry {
  const char* name;
  void (*build)(engine::World&);
  // The picture folders the scene shows, decoded while the way to it opens rather than in the
  // frame that builds it (the menu's level pages show the stars of "Feedback" once a tile is
  // tapped). A level's own pictures are named by its activity and decoded from its button.
  std::vector<std::string> pictureFolders;
};

const SceneEntry SCENES[] = {
    {kFirstPageScene, BuildFirstPageScene, {"UI", "Scenery"}},
    {kActivityMenuScene, BuildActivityMenuScene, {"UI", "Tiles", "Scenery", "Feedback"}},
    {kPlayScene, BuildPlayScene, {"UI", "Feedback"}},
    {kDrawingFirstPageScene, BuildDrawingFirstPageScene, {"UI", "Drawing/UI"}},
    {kDrawingAlbumScene, BuildDrawingAlbumScene, {"UI", "Drawing/UI"}},
    {kDrawingGameScene,
     BuildDrawingGameScene,
     {"UI", "Drawing/UI", "Drawing/Tools", "Drawing/Colors"}},
};

}  // namespace

void RegisterAll(engine::World& world) {
  auto* resources = world.Get<engine::Resources>();
  for (const SceneEntry& scene : SCENES) {
    world.RegisterScene(scene.name, scene.build);
    if (resources) resources->DeclareScenePictures(scene.name, scene.pictureFolders);
  }
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const SceneEntry& scene : SCENES) names.emplace_back(scene.name);
  return names;
}

}  // namespace scenes

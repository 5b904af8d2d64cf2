#include "scenes/scene_list.h"

#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "scenes/activity_menu_scene.h"
#include "scenes/first_page_scene.h"
#include "scenes/play_scene.h"

namespace scenes {

void RegisterAll(engine::World& world) {
  world.RegisterScene(kFirstPageScene, BuildFirstPageScene);
  world.RegisterScene(kActivityMenuScene, BuildActivityMenuScene);
  world.RegisterScene(kPlayScene, BuildPlayScene);
  // The picture folders each scene shows, decoded while the way to it opens rather than in the
  // frame that builds it. A level's own pictures are learnt the first time it is played.
  if (auto* resources = world.Get<engine::Resources>()) {
    resources->DeclareScenePictures(kFirstPageScene, {"UI"});
    resources->DeclareScenePictures(kActivityMenuScene, {"UI", "Tiles"});
    resources->DeclareScenePictures(kPlayScene, {"UI", "Feedback"});
  }
}

}  // namespace scenes

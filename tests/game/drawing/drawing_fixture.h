#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/null_audio_backend.h"
#include "engine/backend/platform.h"
#include "engine/backend/sdl_image_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "game/drawing/history/history.h"
#include "game/drawing/pictures/drawing_contents.h"
#include "game/drawing/pictures/shape_part.h"
#include "game/drawing/pictures/shapes_manager.h"
#include "game/drawing/screens/game_manager.h"
#include "scenes/drawing/drawing_album_scene.h"
#include "scenes/drawing/drawing_first_page_scene.h"
#include "scenes/drawing/drawing_game_scene.h"
#include "scenes/puzzle/first_page_scene.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_services.h"
#include "tests/support/scene_harness.h"

namespace drawing_test {

namespace draw = game::drawing;

/// A run of the game on the drawing screen, with the generated pictures, silent recorded
/// sound and a title page to leave for. Points are given in the pixels of a 640 x 480 page.
/// Drawn for real, the frames go through the SDL renderer on the offscreen driver.
class DrawingTest : public ::testing::Test {
 protected:
  explicit DrawingTest(engine::InputMode mode = engine::InputMode::Desktop, bool drawn = false)
      : h(mode) {
    engine::World& w = h.world();
    if (drawn) {
      engine::PlatformOptions options;
      options.display = engine::DisplayMode::Headless;
      options.vsync = false;
      options.resourceDir = PG_RESOURCE_DIR;
      platform = engine::SetUpPlatform(w, options);
    }
    audio = &testing_support::InstallGameContent(w, folder.path(), codec);
    w.RegisterScene(scenes::kFirstPageScene, scenes::BuildFirstPageScene);
    w.RegisterScene(scenes::kDrawingFirstPageScene, scenes::BuildDrawingFirstPageScene);
    w.RegisterScene(scenes::kDrawingAlbumScene, scenes::BuildDrawingAlbumScene);
    w.RegisterScene(scenes::kDrawingGameScene, scenes::BuildDrawingGameScene);
    OpenDrawing();
  }

  /// The drawing screen on the house (the album's second cell: the first is the blank page).
  void OpenDrawing() {
    draw::ShapesManager& catalogue = draw::ShapesManager::FindOrCreate(h.world());
    for (std::size_t i = 0; i < catalogue.shapes.size(); ++i)
      if (catalogue.allShapes[static_cast<std::size_t>(catalogue.shapes[i])].name == "house")
        catalogue.lastSelectedShape = static_cast<int>(i);
    h.LoadScene(scenes::kDrawingGameScene);
    h.StepFrames(1);
  }

  draw::GameManager& manager() { return *h.world().FindObjectOfType<draw::GameManager>(); }
  draw::ShapesManager& shapes() { return *draw::ShapesManager::Instance(h.world()); }
  draw::DrawingContents& record() { return *shapes().CurrentContents(); }
  draw::History& history() { return *record().gameObject().GetComponent<draw::History>(); }
  engine::GameObject& instance() { return *shapes().CurrentInstance(); }
  // Throws instead of returning null, so a mistyped name ends the test with that name in the
  // message.
  engine::GameObject& Named(const std::string& name) {
    engine::GameObject* o = h.world().Find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  engine::Button& ButtonNamed(const std::string& name) {
    return *Named(name).GetComponent<engine::Button>();
  }
  // Looks only at direct children of a "Parts" group that is itself a direct child of the picture.
  // The first match wins.
  draw::ShapePart& Part(const std::string& name) {
    for (const auto& group : instance().children())
      if (group->name == "Parts")
        for (const auto& part : group->children())
          if (part->name == name) return *part->GetComponent<draw::ShapePart>();
    throw std::runtime_error("no part " + name);
  }
  /// Opens the picture of that name.
  void ShowPicture(const std::string& name) {
    // The guard ends the search after 40 taps if the name never comes up. The ASSERT then records
    // the failure but returns from this helper only.
    for (int guard = 0; guard < 40 && instance().name != name; ++guard) h.Tap(Named("NextButton"));
    ASSERT_EQ(instance().name, name);
  }

  /// A point of the page (640 x 480 pixels, origin top-left) on the screen.
  engine::Vec2 Page(float x, float y) {
    const float scale = 1.25f / 100;
    const engine::Vec3 world{(x - 320) * scale, (240 - y) * scale, 0};
    const engine::Vec3 screen = manager().drawCamera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  /// The strokes and stamps of the picture shown.
  std::vector<engine::GameObject*> Drawn() {
    // The pointers are borrowed from the record's children and hold only as long as those objects
    // exist.
    std::vector<engine::GameObject*> out;
    for (const auto& child : record().gameObject().children()) out.push_back(child.get());
    return out;
  }
  // Drawn() includes hidden objects, while this counts just the active ones.
  int Shown() {
    int n = 0;
    for (engine::GameObject* o : Drawn()) n += o->activeSelf() ? 1 : 0;
    return n;
  }

  // Members are destroyed in reverse order, so the folder and codec handed to the game content
  // outlive the harness and its world.
  testing_support::TempFolder folder;
  engine::SdlImageCodec codec;
  testing_support::SceneHarness h;
  engine::NullAudioBackend* audio = nullptr;
  engine::Platform platform;
};

}  // namespace drawing_test

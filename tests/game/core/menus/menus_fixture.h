#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/null_audio_backend.h"
#include "engine/backend/sdl_image_codec.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/menus/activity_level_panel.h"
#include "game/core/menus/levels_page.h"
#include "game/core/menus/select_activity_manager.h"
#include "game/core/menus/top_canvas_manager.h"
#include "game/core/progress/data_manager.h"
#include "game/core/registry/activity_registry.h"
#include "platform/analytics_client.h"
#include "scenes/puzzle/activity_menu_scene.h"
#include "scenes/puzzle/first_page_scene.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_services.h"
#include "tests/support/scene_harness.h"

namespace menus_test {

/// The menu's tiles in these tests: a strip longer than the screen, so it can scroll.
inline const std::vector<game::ActivityDescriptor> kTestTiles = {
    {.id = game::ActivityID::DIFF, .tilePicture = "Tiles/spot_difference", .buildPanel = nullptr},
    {.id = game::ActivityID::BLOCKS, .tilePicture = "Tiles/blocks", .buildPanel = nullptr},
    {.id = game::ActivityID::MEMORY, .tilePicture = "Tiles/memory", .buildPanel = nullptr},
    {.id = game::ActivityID::SUM, .tilePicture = "Tiles/sums", .buildPanel = nullptr},
    {.id = game::ActivityID::SHADOW, .tilePicture = "Tiles/shadow", .buildPanel = nullptr},
    {.id = game::ActivityID::CUBE, .tilePicture = "Tiles/cube", .buildPanel = nullptr},
    {.id = game::ActivityID::CROSSWORD, .tilePicture = "Tiles/crossword", .buildPanel = nullptr},
    {.id = game::ActivityID::FIND_ODD, .tilePicture = "Tiles/find_odd", .buildPanel = nullptr},
};

/// A run of the game on the menus: the title page, the activity menu with the test tiles and an
/// empty play scene, with pictures, silent recorded sound, tweens, a settings store and an
/// analytics recorder.
class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    engine::World& w = h.world();
    audio = &testing_support::InstallGameContent(w, folder.path(), codec);
    analytics = &testing_support::InstallAnalyticsRecorder(w);
    w.RegisterScene(scenes::kFirstPageScene, scenes::BuildFirstPageScene);
    w.RegisterScene(scenes::kActivityMenuScene, [this](engine::World& world) {
      menu = scenes::BuildActivityMenu(world, kTestTiles);
    });
    w.RegisterScene(game::LevelsPage::PLAY_SCENE, [](engine::World&) {});
    // The run begins on the title page, where the record is loaded.
    h.LoadScene(scenes::kFirstPageScene);
    h.StepFrames(1);
  }

  game::GameData& data() { return game::DataManager::Find(h.world())->data; }
  game::ActivityData& record(game::ActivityID id) { return data().GetActivityData(id); }
  /// Marks the first `count` levels of the activity completed, with 1, 2, 3, 1, ... stars.
  void Complete(game::ActivityID id, int count) {
    auto& levels = record(id).levelsData.levelsData;
    levels.clear();
    for (int i = 0; i < count; ++i) levels.push_back({i, true, 1 + i % 3});
  }

  /// The tiles take taps once they have rolled in and the strip rests.
  static constexpr double kRolledIn = game::TopCanvasManager::ROLL_IN_SECONDS + 0.1;

  void OpenMenu() {
    h.LoadScene(scenes::kActivityMenuScene);
    h.StepFrames(1);
  }
  /// Opens the menu, waits until the tiles have rolled in and taps the activity's tile.
  void OpenLevels(game::ActivityID id) {
    OpenMenu();
    h.StepSeconds(kRolledIn);
    h.Tap(Tile(id).gameObject());
  }
  engine::Button& Tile(game::ActivityID id) {
    for (std::size_t i = 0; i < kTestTiles.size(); ++i)
      if (kTestTiles[i].id == id) return *menu.tiles[i];
    throw std::runtime_error("no tile");
  }

  game::ActivityLevelPanel& panel() { return *menu.levelPanel; }
  engine::RectTransform& strip() { return *engine::RectOf(panel().gameObject()); }
  game::LevelsPage& page(int p) { return *panel().levelsPages().at(static_cast<std::size_t>(p)); }
  bool PartShown(int p, int button, int part) {
    return page(p).ButtonPart(button, part)->activeSelf();
  }
  bool Locked(int p, int button) { return PartShown(p, button, game::LevelsPage::LOCK); }
  bool Marked(int p, int button) { return PartShown(p, button, game::LevelsPage::CURRENT_MARKER); }

  int OneShots(const std::string& clip) const {
    return audio->Count(engine::NullAudioBackend::Kind::OneShot, clip);
  }
  std::vector<std::string> Events() const { return analytics->Lines(); }

  testing_support::TempFolder folder;
  engine::SdlImageCodec codec;
  testing_support::SceneHarness h;
  platform::AnalyticsRecorder* analytics = nullptr;
  engine::NullAudioBackend* audio = nullptr;
  scenes::ActivityMenu menu;
};

}  // namespace menus_test

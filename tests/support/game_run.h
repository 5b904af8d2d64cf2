#pragma once
// A whole run of the game for tests that play through the menus as a child does.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/backend/sdl_image_codec.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/core/menus/activity_level_panel.h"
#include "game/core/menus/levels_page.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/pick_star.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/core/progress/data_manager.h"
#include "platform/ad_network.h"
#include "platform/platform_services.h"
#include "scenes/puzzle/activity_menu_scene.h"
#include "scenes/puzzle/play_scene.h"
#include "scenes/scene_list.h"
#include "tests/support/game_services.h"
#include "tests/support/menu_walk.h"
#include "tests/support/scene_harness.h"

namespace testing_support {

// One run of the game as the program sets it up, with silent sound and no window.
class GameRun {
 public:
  GameRun(const std::filesystem::path& dataFolder, engine::SdlImageCodec& imageCodec,
          std::uint64_t seed) {
    engine::World& w = h.world();
    w.random().Seed(seed);
    testing_support::InstallGameContent(w, dataFolder, imageCodec);
    platform::InstallPlatformServices(w, platform::ServiceSettings{}, dataFolder);
    scenes::RegisterAll(w);
    h.LoadScene(scenes::kFirstScene);
    h.StepFrames(1);
  }

  SceneHarness h;

  engine::World& world() { return h.world(); }
  game::GameData& data() { return game::DataManager::Find(world())->data; }

  // The first shown object of the name, under `root` when given; null when none is shown.
  engine::GameObject* Shown(const std::string& name, engine::GameObject* root = nullptr) {
    return root ? Child(*root, name) : world().Find(name);
  }
  engine::GameObject& Named(const std::string& name, engine::GameObject* root = nullptr) {
    engine::GameObject* found = Shown(name, root);
    if (!found) throw std::runtime_error("no object named " + name + " on show");
    return *found;
  }
  void WaitFor(const char* scene) {
    ASSERT_TRUE(h.RunUntil([&] { return world().activeSceneName() == scene; }, 5)) << scene;
  }
  // Taps the shown object of the name, which must be on the screen.
  void Tap(const std::string& name) {
    const engine::Vec2 at = h.ScreenPointOf(Named(name));
    world().MakeCurrent();
    const engine::Vec2 screen = engine::Screen::Size();
    ASSERT_TRUE(at.x > 0 && at.x < screen.x && at.y > 0 && at.y < screen.y)
        << name << " is off the screen at " << at.x << ", " << at.y;
    h.TapAt(at);
  }
  // From the title page to the activity menu, its tiles in place.
  void OpenMenu() {
    Tap("PlayButton");
    WaitFor(scenes::kActivityMenuScene);
    h.StepSeconds(2.5);  // the tiles roll in
  }
  static std::string TileName(game::ActivityID id) {
    return "Tile_" + std::string(game::ActivityIDName(id));
  }
  // From the menu to the level pages of the activity.
  void OpenLevelPages(game::ActivityID id) {
    ASSERT_TRUE(testing_support::ScrollTileIntoView(h, Named(TileName(id)))) << TileName(id);
    Tap(TileName(id));
    ASSERT_EQ(data().activeActivityID, id);
    h.StepSeconds(1);  // the level pages glide to the current page
  }
  // Taps the button of the level on its page, which must be the page on show.
  void TapLevel(int level) {
    auto* panel = world().FindObjectOfType<game::ActivityLevelPanel>();
    ASSERT_NE(panel, nullptr);
    const int page = level / game::ActivityLevelPanel::LEVELS_PER_PAGE;
    ASSERT_EQ(panel->currPage(), page) << "the pages open on the page of the level to play";
    ASSERT_LT(page, static_cast<int>(panel->levelsPages().size()));
    engine::GameObject& pageObject =
        panel->levelsPages()[static_cast<std::size_t>(page)]->gameObject();
    const int index = level % game::ActivityLevelPanel::LEVELS_PER_PAGE;
    const engine::Vec2 at = h.ScreenPointOf(Named("Level" + std::to_string(index), &pageObject));
    world().MakeCurrent();
    ASSERT_TRUE(at.x > 0 && at.x < engine::Screen::Size().x && at.y > 0 &&
                at.y < engine::Screen::Size().y)
        << "level " << level << " is off the screen";
    h.TapAt(at);
  }
  // The win dialog once it has opened, within six seconds of the last right move; nullptr, with
  // a test failure naming what came `after`, when it does not open.
  game::WinDialogManager* WinDialogOpened(const char* after) {
    auto* dialogs = world().FindObjectOfType<game::DialogManager>();
    EXPECT_NE(dialogs, nullptr) << "no dialogs in the play scene";
    if (!dialogs) return nullptr;
    game::WinDialogManager& win = *dialogs->winDialog;
    const bool opened = h.RunUntil([&] { return win.gameObject().activeInHierarchy(); }, 6);
    EXPECT_TRUE(opened) << "no win dialog after " << after;
    return opened ? &win : nullptr;
  }
  // The interstitial of a visit may come up after a dialog's button: the child closes it.
  void CloseAdIfShown() {
    auto* ads = world().Get<platform::AdNetwork>();
    if (ads && ads->showingInterstitial()) ads->PressClose();
    h.StepFrames(2);
  }

 private:
  static engine::GameObject* Child(engine::GameObject& root, const std::string& name) {
    for (const auto& c : root.children()) {
      if (c->name == name && c->activeInHierarchy()) return c.get();
      if (engine::GameObject* deeper = Child(*c, name)) return deeper;
    }
    return nullptr;
  }
};

// The stars the win dialog shows: grown in, with their empty outline gone.
inline int StarsShown(const game::WinDialogManager& win) {
  int shown = 0;
  for (const auto& star : win.stars) {
    const engine::Image* image = star ? star->star.Get() : nullptr;
    const engine::GameObject* outline = star ? star->emptyStar.Get() : nullptr;
    if (image && image->transform().localScale.x > 0 && outline && !outline->activeSelf()) ++shown;
  }
  return shown;
}

}  // namespace testing_support

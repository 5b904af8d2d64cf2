// Every scene laid out on every screen shape, from a tall portrait phone to an ultra-wide
// monitor: each control whole on the screen and within reach of a tap, no two overlapping, no
// picture out of its shape, the banner in a strip of its own. The play scene is walked panel by
// panel from the activity list, so an activity added later is checked the day it joins.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/sdl_image_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/parent_gate/parent_gate.h"
#include "game/core/parent_page/parent_page.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/pause_dialog_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/core/progress/data_manager.h"
#include "game/core/registry/activity_registry.h"
#include "game/effects/cloud.h"
#include "platform/ad_network.h"
#include "platform/platform_services.h"
#include "platform/service_settings.h"
#include "platform/ui_ad_presenter.h"
#include "scenes/puzzle/activity_menu_scene.h"
#include "scenes/puzzle/play_scene.h"
#include "scenes/puzzle/scenery_places.h"
#include "scenes/scene_list.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_services.h"
#include "tests/support/layout_audit.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using namespace platform;
using testing_support::ScreenShape;

namespace testing_support {
void PrintTo(const ScreenShape& shape, std::ostream* out) {
  *out << shape.name << " (" << shape.width << " x " << shape.height << ")";
}
}  // namespace testing_support

namespace {

std::string Lines(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults) all += "  " + f + "\n";
  return all;
}

// The game as the program runs it, with ads on, on a screen of the shape under test.
class ScreenShapes : public ::testing::TestWithParam<ScreenShape> {
 protected:
  ScreenShapes() {
    h.world().random().Seed(20241224);
    World& w = h.world();
    testing_support::SetScreen(w, GetParam());
    testing_support::InstallGameContent(w, folder.path(), codec);
    InstallPlatformServices(w, ServiceSettings{}, folder.path());
    scenes::RegisterAll(w);
    h.LoadScene(scenes::kFirstScene);
    h.StepFrames(2);
  }

  World& world() { return h.world(); }
  GameObject& Named(const char* name) {
    GameObject* found = world().Find(name);
    if (!found) throw std::runtime_error(std::string("nothing named ") + name + " on show");
    return *found;
  }
  void ExpectFits(const std::string& what, const GameObject* root = nullptr) {
    const std::vector<std::string> faults = testing_support::LayoutFaults(world(), root);
    EXPECT_TRUE(faults.empty()) << what << ":\n" << Lines(faults);
  }
  // A shade dims every pixel, letterbox bars included, and takes every tap behind its dialog.
  void ExpectCoversTheScreen(GameObject& shade) {
    const Rect r = testing_support::ScreenRectOf(world(), shade);
    const Vec2 screen = Screen::Size();
    EXPECT_TRUE(r.x <= 0.5f && r.y <= 0.5f && r.xMax() >= screen.x - 0.5f &&
                r.yMax() >= screen.y - 0.5f)
        << shade.name << " covers " << r.x << ", " << r.y << " to " << r.xMax() << ", " << r.yMax();
  }
  void OpenMenu() {
    h.Tap(Named("PlayButton"));
    ASSERT_TRUE(h.RunUntil(
        [&] { return world().activeSceneName() == std::string(scenes::kActivityMenuScene); }, 3));
    h.StepSeconds(2.5);  // the tiles roll in, the banner loads
  }
  void OpenPlayScene(game::ActivityID id) {
    game::DataManager::Find(world())->data.activeActivityID = id;
    h.LoadScene(scenes::kPlayScene);
    h.StepFrames(3);
  }
  GameObject* Banner() { return world().Find("AdBannerStrip"); }

  testing_support::TempFolder folder;
  SdlImageCodec codec;
  testing_support::SceneHarness h;
};

}  // namespace

TEST_P(ScreenShapes, TheTitlePageFits) {
  ExpectFits("the title page");
}

TEST_P(ScreenShapes, TheDrawingSectionsScreensFit) {
  // Each with the section's banner settings of the repository's file.
  h.Tap(Named("DrawingButton"));
  ASSERT_TRUE(h.RunUntil([&] { return world().activeSceneName() == std::string("FirstPage"); }, 3));
  h.StepSeconds(2.5);  // the logo splash goes
  ExpectFits("the drawing section's first page");
  h.Tap(Named("AlbumButton"));
  ASSERT_TRUE(h.RunUntil([&] { return world().activeSceneName() == std::string("Album"); }, 3));
  h.StepSeconds(1);
  ExpectFits("the album");
  h.Tap(Named("Shape-1"));
  ASSERT_TRUE(h.RunUntil([&] { return world().activeSceneName() == std::string("Game"); }, 3));
  h.StepFrames(3);
  ExpectFits("the drawing screen");
}

TEST_P(ScreenShapes, TheDrawingScreensPictureStaysInItsAreaAndEveryButtonTakesAFinger) {
  h.LoadScene("Game");
  h.StepFrames(3);
  const Camera& middle = *Named("MiddleCamera").GetComponent<Camera>();
  const GameObject& area = Named("DrawArea");
  // A finger is about 44 pixels wide on any phone this game runs on.
  const testing_support::FramedPicture page{&middle, &area, 44};
  std::vector<std::string> faults = testing_support::LayoutFaults(world(), page);
  EXPECT_TRUE(faults.empty()) << "the drawing screen:\n" << Lines(faults);

  // Zoomed in, the picture is larger than its area and is cut at the area's edges.
  h.PointerMove(h.ScreenPointOf(area));
  for (int i = 0; i < 10; ++i) {
    h.input().MouseWheel({0, 1});
    h.StepFrames(1);
  }
  h.StepSeconds(2);
  ASSERT_LT(middle.orthographicSize, 2.5f);
  // The camera draws only inside the area (the renderer cuts every draw at its clip).
  const Rect inside = testing_support::ScreenRectOf(world(), area);
  EXPECT_NEAR(middle.clipRect.x, inside.x, 0.5f);
  EXPECT_NEAR(middle.clipRect.y, inside.y, 0.5f);
  EXPECT_NEAR(middle.clipRect.xMax(), inside.xMax(), 0.5f);
  EXPECT_NEAR(middle.clipRect.yMax(), inside.yMax(), 0.5f);
}

TEST_P(ScreenShapes, TheCloudsKeepTheirSizeBesideTheSun) {
  // The clouds live in the world and the sun on a canvas: on every shape a cloud is as wide
  // beside the sun as on the reference screen, neither filling a phone's sky nor shrunk away.
  auto* puff = world().FindObjectOfType<game::cloud>();
  ASSERT_NE(puff, nullptr);
  const auto* renderer = puff->gameObject().GetComponent<SpriteRenderer>();
  ASSERT_TRUE(renderer && renderer->sprite);
  Vec2 corners[4];  // top-left, top-right, ...
  renderer->Corners(Camera::main()->WorldToTarget(), corners);
  const float cloudWidth = corners[1].x - corners[0].x;
  const float sunWidth = testing_support::ScreenRectOf(world(), Named("Sun")).width;
  // On the reference a world unit is 100 pixels, as is 100 units of a canvas.
  const scenes::SceneryDecoration& sun = scenes::kTitlePageDecorations[0];
  ASSERT_STREQ(sun.name, "Sun");
  const float referenceRatio = renderer->sprite->size().x * 100 / sun.size.x;
  EXPECT_NEAR(cloudWidth / sunWidth, referenceRatio, referenceRatio * 0.02f);
}

TEST_P(ScreenShapes, TheParentsGateFits) {
  h.Tap(Named("RateButton"));
  auto* gate = world().FindObjectOfType<game::ParentGate>();
  ASSERT_NE(gate, nullptr) << "the rate button opens the gate";
  ExpectFits("the parent's gate", &gate->gameObject());
  ExpectCoversTheScreen(Named("Shade"));
}

TEST_P(ScreenShapes, TheGrownUpsPageFits) {
  h.Tap(Named("GrownUpsButton"));
  const Vec2 hold = h.ScreenPointOf(Named("HoldButton"));
  h.PointerDown(hold);
  h.StepSeconds(game::ParentGate::HOLD_SECONDS + 0.1);
  h.PointerUp(hold);
  auto* page = world().FindObjectOfType<game::ParentPage>();
  ASSERT_NE(page, nullptr) << "the held gate opens the page";
  ExpectFits("the grown-ups' page", &page->gameObject());
  ExpectCoversTheScreen(Named("PageShade"));
  // Starting over asks the gate again, with words of its own, over the page.
  h.Tap(Named("StartOverButton"));
  auto* gate = world().FindObjectOfType<game::ParentGate>();
  ASSERT_NE(gate, nullptr);
  ExpectFits("the gate before starting over", &gate->gameObject());
}

TEST_P(ScreenShapes, TheMenuAndTheLevelPagesFitAboveTheBanner) {
  OpenMenu();
  ASSERT_NE(Banner(), nullptr) << "the menu shows its banner";
  ExpectFits("the activity menu");

  // A fresh activity's level pages: level 1 must be there to start, and the dots of the pages
  // clear of the banner.
  const game::ActivityDescriptor& first = game::PlayableActivities().front();
  h.Tap(Named(("Tile_" + std::string(game::ActivityIDName(first.id))).c_str()));
  h.StepSeconds(1);
  ExpectFits("the level pages");
  const Rect level1 = testing_support::ScreenRectOf(world(), Named("Level0"));
  const Vec2 screen = Screen::Size();
  EXPECT_TRUE(level1.x >= 0 && level1.xMax() <= screen.x && level1.y >= 0 &&
              level1.yMax() <= screen.y);
  const Rect strip = testing_support::ScreenRectOf(world(), *Banner()->children().front());
  EXPECT_LE(strip.y + 0.5f, screen.y - 1) << "the banner is on the screen";
  for (const char* name : {"PageDots", "Level0", "BackButton"}) {
    const Rect r = testing_support::ScreenRectOf(world(), Named(name));
    EXPECT_LE(r.yMax(), strip.y + 0.5f) << name << " lies above the banner's strip";
  }
}

TEST_P(ScreenShapes, EveryActivityPanelFits) {
  for (const game::ActivityDescriptor& entry : game::PlayableActivities()) {
    SCOPED_TRACE(game::ActivityIDName(entry.id));
    OpenPlayScene(entry.id);
    ExpectFits("the play scene of " + std::string(game::ActivityIDName(entry.id)));
  }
}

TEST_P(ScreenShapes, EveryHintHandIsWholeOnTheScreen) {
  // Level 1 of each activity left alone until its hint hand shows (two show none), then the
  // hand checked at both ends of its way.
  for (const game::ActivityDescriptor& entry : game::PlayableActivities()) {
    const std::string name(game::ActivityIDName(entry.id));
    SCOPED_TRACE(name);
    OpenPlayScene(entry.id);
    const auto* hint = world().FindObjectOfType<game::HintManager>();
    ASSERT_NE(hint, nullptr);
    const auto shown = [&] { return hint->target() && hint->canvas->sortingOrder >= 0; };
    if (!h.RunUntil(shown, 9, 0.1f)) continue;
    ExpectFits("the hint hand of " + name, &hint->gameObject());
  }
}

TEST_P(ScreenShapes, TheDialogsFit) {
  OpenPlayScene(game::PlayableActivities().front().id);
  auto* dialogs = world().FindObjectOfType<game::DialogManager>();
  ASSERT_NE(dialogs, nullptr);

  dialogs->ShowPauseDialog();
  h.StepSeconds(1);
  ExpectFits("the pause dialog", &dialogs->pauseDialog->gameObject());
  ExpectCoversTheScreen(Named("DialogShade"));
  h.Tap(Named("PlayButton"));
  h.StepSeconds(1);
  ASSERT_FALSE(dialogs->pauseDialog->gameObject().activeInHierarchy());

  dialogs->ShowWinDialog(
      3, [] {}, [] {}, [] {}, 0);
  h.StepSeconds(3);  // the stars pop in and grow
  ASSERT_TRUE(dialogs->winDialog->gameObject().activeInHierarchy());
  ExpectFits("the win dialog", &dialogs->winDialog->gameObject());
}

TEST_P(ScreenShapes, TheAdCardFitsAndItsCloseButtonTakesTheTap) {
  auto* network = world().Get<AdNetwork>();
  ASSERT_NE(network, nullptr);
  int closed = 0;
  network->presenter()->ShowInterstitialCard([&] { ++closed; });
  h.StepFrames(1);
  auto& presenter = static_cast<UiAdPresenter&>(*network->presenter());
  ASSERT_NE(presenter.card(), nullptr);
  ExpectFits("the ad card", presenter.card());
  h.Tap(Named("CloseButton"));
  EXPECT_EQ(closed, 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes, ::testing::ValuesIn(testing_support::kScreenShapes),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

namespace {

// Every tile the strip shows stands whole, except where the strip runs on past the right edge;
// and the strip rests there.
void ExpectWholeTilesAtRest(testing_support::SceneHarness& h, const std::string& when) {
  SCOPED_TRACE(when);
  World& w = h.world();
  const Rect strip = testing_support::ScreenRectOf(w, *w.Find("TileStrip"));
  int whole = 0;
  for (const game::ActivityDescriptor& entry : game::PlayableActivities()) {
    const std::string name = "Tile_" + std::string(game::ActivityIDName(entry.id));
    const Rect r = testing_support::ScreenRectOf(w, *w.Find(name.c_str()));
    if (r.xMax() <= strip.x + 0.5f || r.x >= strip.xMax() - 0.5f) continue;
    EXPECT_GE(r.x, strip.x - 0.5f) << name << " is cut at the strip's left edge";
    whole += r.xMax() <= strip.xMax() + 0.5f ? 1 : 0;
  }
  EXPECT_GE(whole, 1);
  const float x = RectOf(*w.Find("Content"))->anchoredPosition().x;
  h.StepSeconds(1);
  EXPECT_EQ(RectOf(*w.Find("Content"))->anchoredPosition().x, x) << "the strip glides on";
}

// The leftmost tile wholly in view, the one a child taps first.
GameObject* FirstWholeTile(World& w) {
  const Rect strip = testing_support::ScreenRectOf(w, *w.Find("TileStrip"));
  for (const game::ActivityDescriptor& entry : game::PlayableActivities()) {
    GameObject* tile = w.Find(("Tile_" + std::string(game::ActivityIDName(entry.id))).c_str());
    const Rect r = testing_support::ScreenRectOf(w, *tile);
    if (r.x >= strip.x - 0.5f && r.xMax() <= strip.xMax() + 0.5f) return tile;
  }
  return nullptr;
}

}  // namespace

TEST_P(ScreenShapes, TheTileStripOpensWithWholeTilesAndATapOpensTheTileTapped) {
  OpenMenu();
  ExpectWholeTilesAtRest(h, "after the tiles rolled in");
  EXPECT_NEAR(RectOf(Named("Content"))->anchoredPosition().x, 0, 0.5)
      << "the strip stands at its start";

  // A tile picked, then back to the title page and in again: the strip stands at that tile.
  const game::ActivityDescriptor& picked = game::PlayableActivities()[7];
  GameObject* pickedTile =
      world().Find(("Tile_" + std::string(game::ActivityIDName(picked.id))).c_str());
  RectOf(Named("Content"))->SetAnchoredPosition({-1500, 0});  // as a child's swipe leaves it
  h.StepSeconds(0.5);
  h.Tap(*pickedTile);
  h.StepSeconds(0.5);
  ASSERT_TRUE(Named("SelectLevelCanvas").activeInHierarchy());
  h.Tap(Named("BackButton"));
  h.StepSeconds(0.5);
  h.Tap(Named("BackButton"));
  ASSERT_TRUE(
      h.RunUntil([&] { return world().activeSceneName() == std::string(scenes::kFirstScene); }, 3));
  OpenMenu();
  ExpectWholeTilesAtRest(h, "back at the tile picked before");

  // A press while the tiles roll in stops them at the start and opens nothing; the next tap
  // opens the tile under the finger.
  h.Tap(Named("BackButton"));
  ASSERT_TRUE(
      h.RunUntil([&] { return world().activeSceneName() == std::string(scenes::kFirstScene); }, 3));
  game::DataManager::Find(world())->data.activeActivityID = game::ActivityID::EMPTY;
  h.Tap(Named("PlayButton"));
  ASSERT_TRUE(h.RunUntil(
      [&] { return world().activeSceneName() == std::string(scenes::kActivityMenuScene); }, 3));
  h.StepSeconds(0.6);
  h.TapAt(h.ScreenPointOf(Named("TileStrip")));
  h.StepFrames(2);
  EXPECT_EQ(world().Find("SelectLevelCanvas"), nullptr) << "a rolling tile opened";
  EXPECT_NEAR(RectOf(Named("Content"))->anchoredPosition().x, 0, 0.5);
  ExpectWholeTilesAtRest(h, "after a press stopped the roll");
  GameObject* tile = FirstWholeTile(world());
  ASSERT_NE(tile, nullptr);
  h.Tap(*tile);
  h.StepFrames(2);
  ASSERT_TRUE(Named("SelectLevelCanvas").activeInHierarchy());
  EXPECT_EQ("Tile_" + std::string(game::ActivityIDName(
                          game::DataManager::Find(world())->data.activeActivityID)),
            tile->name);
}

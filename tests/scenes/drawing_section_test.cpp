// The drawing section through real input on the simulated clock: the way in from the title
// page, the album's pages, the saved picture in its cell across a restart, the back key on
// every screen, the trash dialog, saving faults, printing and the section's ad layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/audio/null_audio_backend.h"
#include "engine/backend/sdl_image_codec.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/recording_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/ad_network.h"
#include "engine/services/platform_services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/parent_gate/parent_gate.h"
#include "game/drawing/logic/album.h"
#include "game/drawing/logic/confirm_dialog.h"
#include "game/drawing/logic/drawing_contents.h"
#include "game/drawing/logic/drawing_flags.h"
#include "game/drawing/logic/saved_drawing.h"
#include "game/drawing/logic/scroll_slider.h"
#include "game/drawing/logic/shapes_manager.h"
#include "game/drawing/logic/web_print.h"
#include "game/drawing/utility/ads_manager.h"
#include "game/drawing/utility/network_ads.h"
#include "game/drawing/utility/saved_picture.h"
#include "scenes/drawing_camera_rig.h"
#include "scenes/scene_list.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_services.h"
#include "tests/support/layout_audit.h"
#include "tests/support/scene_harness.h"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace draw = Fernhollow::Brushvale::Logic;
namespace util = Fernhollow::Brushvale::Utility;

// One run of the game on a data folder, from the title page.
struct GameRun {
  testing_support::SceneHarness h;
  GameRun(const std::filesystem::path& data, engine::SdlImageCodec& codec,
          engine::ServiceSettings settings = {}) {
    engine::World& w = h.world();
    testing_support::InstallGameContent(w, data, codec);
    // A renderer that keeps its draw lists: the page camera's picture can be read back.
    w.Add(std::make_unique<engine::RenderSystem>(std::make_unique<engine::RecordingRenderer>()));
    engine::InstallPlatformServices(w, std::move(settings), data);
    scenes::RegisterAll(w);
    h.LoadScene(scenes::kFirstScene);
    h.StepFrames(1);
  }
  engine::World& world() { return h.world(); }
  // Hidden objects too (the splash once gone, the closed dialog).
  GameObject& Named(const std::string& name) {
    GameObject* found = world().Find(name);
    if (!found)
      world().ForEachObject([&](GameObject& o) {
        if (!found && o.name == name && !o.IsDestroyed()) found = &o;
      });
    if (!found) throw std::runtime_error("no object named " + name);
    return *found;
  }
  void WaitFor(const char* scene) {
    ASSERT_TRUE(h.RunUntil([&] { return world().activeSceneName() == scene; }, 5)) << scene;
    h.StepFrames(2);
  }
  // A grown-up holds the gate's button long enough.
  void PassParentGate() {
    const engine::Vec2 hold = h.ScreenPointOf(Named("HoldButton"));
    h.PointerDown(hold);
    h.StepSeconds(game::ParentGate::HOLD_SECONDS + 0.1);
    h.PointerUp(hold);
    h.StepFrames(2);
  }
  void BackKey() {
    h.input().Key(engine::KeyCode::Escape, true);
    h.StepFrames(1);
    h.input().Key(engine::KeyCode::Escape, false);
  }
  draw::ShapesManager& shapes() { return draw::ShapesManager::FindOrCreate(world()); }
  // Title page -> the section's first page (past the splash) -> the album.
  void OpenAlbum() {
    h.Tap(Named("DrawingButton"));
    WaitFor("FirstPage");
    h.StepSeconds(2.5);  // the logo splash, the first time in a run
    h.Tap(Named("AlbumButton"));
    WaitFor("Album");
  }
  engine::Image& CellImage(int id) {
    for (const auto& c : Named("Shape-" + std::to_string(id)).children())
      if (c->name == "Content") return *c->GetComponent<engine::Image>();
    throw std::runtime_error("no content");
  }
  bool ThumbnailShown(int id) {
    for (const auto& c : Named("Shape-" + std::to_string(id)).children())
      if (c->name == "Content")
        for (const auto& t : c->children())
          if (t->name == "Thumbnail") return t->activeSelf();
    return false;
  }
  void WaitForAlbumPictures() { h.StepSeconds(0.5); }
  // A stroke across the middle of the page.
  void Stroke() {
    const auto at = [](float x) {
      const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({x, 0.5f, 0});
      return Vec2{s.x, s.y};
    };
    h.Drag(at(-2), at(2), 10);
    h.StepFrames(2);
  }
  draw::ScrollSlider& slider() { return *world().FindObjectOfType<draw::ScrollSlider>(); }
  std::string PageText() { return slider().currentGroupText->text; }
};

std::filesystem::path JpegOf(const std::filesystem::path& data, const std::string& name) {
  return data / (name + ".jpg");
}

class DrawingSection : public ::testing::Test {
 protected:
  testing_support::TempFolder folder;
  engine::SdlImageCodec codec;
};

TEST_F(DrawingSection, ADrawnPictureIsSavedShownInTheAlbumAndStillThereAfterARestart) {
  std::string name;
  {
    GameRun run(folder.path(), codec);
    run.OpenAlbum();
    const std::size_t pages = (run.shapes().shapes.size() + 11) / 12;
    EXPECT_EQ(run.PageText(), "1/" + std::to_string(pages));
    run.WaitForAlbumPictures();
    EXPECT_EQ(run.CellImage(1).color.a, 0);  // never saved: the line art over a clear image
    EXPECT_TRUE(run.ThumbnailShown(1));

    run.h.Tap(run.Named("Shape-2"));
    run.WaitFor("Game");
    EXPECT_EQ(run.shapes().lastSelectedShape, 1);
    name = run.shapes().CurrentInstance()->name;
    run.Stroke();
    ASSERT_FALSE(run.shapes().CurrentContents()->gameObject().children().empty());
    run.h.Tap(run.Named("AlbumButton"));
    run.WaitFor("Album");
    ASSERT_TRUE(std::filesystem::exists(JpegOf(folder.path(), name)));
    EXPECT_TRUE(run.shapes().CurrentContents()->gameObject().children().empty());
    run.WaitForAlbumPictures();
    EXPECT_NE(run.CellImage(2).sprite, nullptr);
    EXPECT_EQ(run.CellImage(2).color.a, 1);
    EXPECT_FALSE(run.ThumbnailShown(2));
    EXPECT_TRUE(run.ThumbnailShown(1));
  }
  GameRun again(folder.path(), codec);
  again.OpenAlbum();
  again.WaitForAlbumPictures();
  EXPECT_NE(again.CellImage(2).sprite, nullptr);
  EXPECT_EQ(again.CellImage(2).color.a, 1);
  // And the drawing screen shows the saved picture under what comes next.
  again.h.Tap(again.Named("Shape-2"));
  again.WaitFor("Game");
  GameObject* saved = nullptr;
  for (const auto& c : again.shapes().CurrentInstance()->children())
    if (c->name == draw::SavedDrawing::IMAGE_NAME) saved = c.get();
  ASSERT_NE(saved, nullptr);
  EXPECT_NE(saved->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
}

TEST_F(DrawingSection, ATapOnTheSplashEndsItAndTheNextTapReachesThePage) {
  GameRun run(folder.path(), codec);
  run.h.Tap(run.Named("DrawingButton"));
  run.WaitFor("FirstPage");
  GameObject& splash = run.Named("LogoSplash");
  ASSERT_TRUE(splash.activeInHierarchy());
  run.h.Tap(splash);
  EXPECT_FALSE(splash.activeSelf()) << "the splash goes at the first tap";
  run.h.Tap(run.Named("AlbumButton"));
  run.WaitFor("Album");
}

TEST_F(DrawingSection, TheAlbumsFirstCellAndTheFirstPagesPaletteOpenTheBlankPage) {
  GameRun run(folder.path(), codec);
  run.OpenAlbum();
  run.h.Tap(run.Named("Shape-1"));
  run.WaitFor("Game");
  ASSERT_NE(run.shapes().CurrentInstance(), nullptr);
  EXPECT_EQ(run.shapes().CurrentInstance()->name, "FreeArea");
  run.h.Tap(run.Named("HomeButton"));
  run.WaitFor("FirstPage");
  run.h.Tap(run.Named("Logo"));
  run.WaitFor("Game");
  EXPECT_EQ(run.shapes().CurrentInstance()->name, "FreeArea");
  run.h.Tap(run.Named("NextButton"));
  EXPECT_EQ(run.shapes().CurrentInstance()->name, "house");
  run.h.Tap(run.Named("HomeButton"));
  run.WaitFor("FirstPage");
  run.h.Tap(run.Named("Logo"));  // the palette: the blank page again, whatever was shown last
  run.WaitFor("Game");
  EXPECT_EQ(run.shapes().CurrentInstance()->name, "FreeArea");
}

TEST_F(DrawingSection, TurningTheScreenLaysTheDrawingScreenOutAfresh) {
  GameRun run(folder.path(), codec);
  run.OpenAlbum();
  run.h.Tap(run.Named("Shape-2"));
  run.WaitFor("Game");
  const auto* middle = run.Named("MiddleCamera").GetComponent<engine::Camera>();
  const testing_support::FramedPicture page{middle, &run.Named("DrawArea"), 44};
  for (const testing_support::ScreenShape& shape :
       {testing_support::ScreenShape{"portrait", 720, 1280},
        testing_support::ScreenShape{"landscape", 1280, 768}}) {
    testing_support::SetScreen(run.world(), shape);
    run.h.StepFrames(2);
    const std::vector<std::string> faults = testing_support::LayoutFaults(run.world(), page);
    EXPECT_TRUE(faults.empty()) << shape.name << ": " << (faults.empty() ? "" : faults.front());
  }
}

TEST_F(DrawingSection, BackGoesGameAlbumFirstPageTitleByKeyAndByButton) {
  GameRun run(folder.path(), codec);
  run.OpenAlbum();
  run.h.Tap(run.Named("Shape-1"));
  run.WaitFor("Game");
  run.BackKey();
  run.WaitFor("Album");
  run.BackKey();
  run.WaitFor("FirstPage");
  EXPECT_FALSE(run.Named("LogoSplash").activeSelf());  // the splash comes once a run
  run.BackKey();
  run.WaitFor("FirstPageScene");

  run.h.Tap(run.Named("DrawingButton"));
  run.WaitFor("FirstPage");
  run.h.Tap(run.Named("AlbumButton"));
  run.WaitFor("Album");
  run.h.Tap(run.Named("BackButton"));
  run.WaitFor("FirstPage");
  run.h.Tap(run.Named("BackButton"));
  run.WaitFor("FirstPageScene");
}

TEST_F(DrawingSection, ZoomedInByTheWheelAStrokeStillLandsUnderTheFinger) {
  GameRun run(folder.path(), codec);
  run.OpenAlbum();
  run.h.Tap(run.Named("Shape-1"));
  run.WaitFor("Game");
  const Vec2 from = run.h.ScreenPointOf(run.Named("DrawArea")) + Vec2{-150, 60};
  run.h.PointerMove(from);
  for (int i = 0; i < 6; ++i) {
    run.h.input().MouseWheel({0, 1});
    run.h.StepFrames(1);
  }
  run.h.StepSeconds(2);
  engine::Camera& middle = *run.Named("MiddleCamera").GetComponent<engine::Camera>();
  EXPECT_LT(middle.orthographicSize, scenes::kDrawingStartSize - 1);
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, scenes::kDrawingStartSize);
  run.h.Drag(from, from + Vec2{200, 0}, 10);
  run.h.StepFrames(2);
  // The finished stroke keeps its line.
  const engine::LineRenderer* line = nullptr;
  for (const auto& drawn : run.shapes().CurrentContents()->gameObject().children())
    if (!line) line = drawn->GetComponent<engine::LineRenderer>();
  ASSERT_NE(line, nullptr);
  ASSERT_GT(line->positionCount(), 1);
  const engine::Vec3 first = middle.WorldToScreenPoint(line->GetPosition(0));
  EXPECT_NEAR(first.x, from.x, 3);
  EXPECT_NEAR(first.y, from.y, 3);
}

TEST_F(DrawingSection, TheHandToolPansTheZoomedViewAndAnotherToolStopsIt) {
  GameRun run(folder.path(), codec);
  run.OpenAlbum();
  run.h.Tap(run.Named("Shape-1"));
  run.WaitFor("Game");
  const Vec2 middleOfPage = run.h.ScreenPointOf(run.Named("DrawArea"));
  run.h.PointerMove(middleOfPage);
  for (int i = 0; i < 6; ++i) {
    run.h.input().MouseWheel({0, 1});
    run.h.StepFrames(1);
  }
  run.h.StepSeconds(2);
  engine::Transform& camera = run.Named("MiddleCamera").transform();
  run.h.Tap(run.Named("hand"));
  run.h.Drag(middleOfPage, middleOfPage + Vec2{150, 0}, 10);
  run.h.StepSeconds(2);
  EXPECT_LT(camera.position().x, -0.5f);  // the picture followed the finger to the right
  EXPECT_TRUE(run.shapes().CurrentContents()->gameObject().children().empty());

  const float panned = camera.position().x;
  run.h.Tap(run.Named("pencil"));
  run.h.Drag(middleOfPage, middleOfPage + Vec2{-150, 0}, 10);
  run.h.StepSeconds(2);
  EXPECT_NEAR(camera.position().x, panned, 0.01f);  // only the end of the glide
  EXPECT_FALSE(run.shapes().CurrentContents()->gameObject().children().empty());
}

TEST_F(DrawingSection, FillsAloneSaveNothingAndAreStillThereNextVisit) {
  GameRun run(folder.path(), codec);
  run.OpenAlbum();
  run.h.Tap(run.Named("Shape-1"));
  run.WaitFor("Game");
  const std::string name = run.shapes().CurrentInstance()->name;
  const auto& colours = run.shapes().CurrentContents()->shapePartsColors;
  const auto white = [&] {
    int n = 0;
    for (const auto& [part, colour] : colours) n += colour == engine::Color::White() ? 1 : 0;
    return n;
  };
  const int before = white();
  run.h.Tap(run.Named("fill"));
  run.h.TapAt(run.h.ScreenPointOf(run.Named("DrawArea")));
  run.h.StepFrames(2);
  ASSERT_LT(white(), before);  // a part took the colour
  run.h.Tap(run.Named("AlbumButton"));
  run.WaitFor("Album");
  EXPECT_FALSE(std::filesystem::exists(JpegOf(folder.path(), name)));
  run.h.Tap(run.Named("Shape-1"));
  run.WaitFor("Game");
  EXPECT_LT(white(), before);
}

// The album with 25 pictures: three pages of twelve.
class AlbumPages : public DrawingSection {
 protected:
  void SetUp() override {
    run = std::make_unique<GameRun>(folder.path(), codec);
    std::vector<int>& list = run->shapes().shapes;
    const std::vector<int> four = list;
    list.clear();
    for (int i = 0; i < 25; ++i) list.push_back(four[static_cast<std::size_t>(i) % four.size()]);
    run->OpenAlbum();
  }
  int page() { return run->slider().currentGroupIndex; }
  Vec2 Middle() { return run->h.ScreenPointOf(run->Named("Scroller")); }
  std::unique_ptr<GameRun> run;
};

TEST_F(AlbumPages, ThreePagesNamedInOrderTheLastWithOneCell) {
  EXPECT_EQ(run->PageText(), "1/3");
  EXPECT_NE(run->world().Find("Group-03"), nullptr);
  EXPECT_EQ(run->Named("Group-03").children().size(), 1u);
  EXPECT_EQ(run->world().FindGameObjectsWithTag("Pointer").size(), 3u);
  // Only the shown page and its neighbours keep live cells.
  EXPECT_TRUE(run->Named("Group-02").children().front()->activeSelf());
  EXPECT_FALSE(run->Named("Group-03").children().front()->activeSelf());
}

TEST_F(AlbumPages, AFastSwipeMovesOnePageAndASlowDragSnapsToTheNearest) {
  const Vec2 m = Middle();
  run->h.Drag(m + Vec2{300, 0}, m - Vec2{300, 0}, 4);  // long and fast
  run->h.StepSeconds(1);
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(run->PageText(), "2/3");
  run->h.Drag(m + Vec2{60, 0}, m - Vec2{60, 0}, 4);  // short but fast
  run->h.StepSeconds(1);
  EXPECT_EQ(page(), 2);
  run->h.Drag(m - Vec2{100, 0}, m + Vec2{100, 0}, 120);  // slow, less than half a page
  run->h.StepSeconds(1);
  EXPECT_EQ(page(), 2);
  EXPECT_FALSE(run->slider().isLerping());
  EXPECT_NEAR(run->slider().scrollContent->anchoredPosition().x,
              run->slider().CalcualteGroupAnchoredPosition(2).x, 5);
}

TEST_F(AlbumPages, NextLoopsFromTheLastPageAndTheDotsAndArrowKeysMoveToo) {
  run->h.Tap(run->Named("Pointer-03"));
  run->h.StepSeconds(1);
  EXPECT_EQ(page(), 2);
  EXPECT_FALSE(run->Named("NextButton").GetComponent<engine::Button>()->interactable);
  run->slider().NextGroup();  // the button is off on the last page; the loop is the scroller's
  EXPECT_EQ(page(), 0);
  run->h.input().Key(engine::KeyCode::LeftArrow, true);
  run->h.StepFrames(1);
  run->h.input().Key(engine::KeyCode::LeftArrow, false);
  EXPECT_EQ(page(), 2);
  run->slider().loop = false;
  run->slider().NextGroup();
  EXPECT_EQ(page(), 2);
}

TEST_F(AlbumPages, TheFifthCellOpensPicture4AndLogsItsName) {
  run->h.Tap(run->Named("Shape-5"));
  run->WaitFor("Game");
  EXPECT_EQ(run->shapes().lastSelectedShape, 4);
  const std::string name = run->shapes().CurrentInstance()->name;
  run.reset();  // the run's analytics are in the file once it ends
  std::ifstream events(folder.path() / engine::kAnalyticsEventsFile);
  int logged = 0;
  for (std::string line; std::getline(events, line);) {
    const auto event = nlohmann::json::parse(line);
    if (event.at("name") == "GameLoaded" && event.at("params").at("id") == name) ++logged;
  }
  EXPECT_EQ(logged, 1);
}

TEST_F(AlbumPages, ChoosingPicture15ReopensTheAlbumOnPage2) {
  run->h.Tap(run->Named("Pointer-02"));
  run->h.StepSeconds(1);
  run->h.Tap(run->Named("Shape-15"));
  run->WaitFor("Game");
  EXPECT_EQ(run->shapes().lastSelectedShape, 14);
  run->h.Tap(run->Named("AlbumButton"));
  run->WaitFor("Album");
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(run->PageText(), "2/3");
}

TEST_F(DrawingSection, ADamagedSavedPictureShowsTheLineArt) {
  GameRun run(folder.path(), codec);
  const std::string name = run.shapes().instances.at(0)->name;
  std::ofstream(JpegOf(folder.path(), name), std::ios::binary) << "\xFF\xD8\xFF\xE0 cut short";
  engine::LogCapture log;
  run.OpenAlbum();
  run.WaitForAlbumPictures();
  EXPECT_EQ(run.CellImage(1).sprite, nullptr);
  EXPECT_TRUE(run.ThumbnailShown(1));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is damaged"), 1);
}

TEST_F(DrawingSection, AFailedSaveKeepsTheDrawingAndWhatWasThereAndSaysSo) {
  GameRun run(folder.path(), codec);
  run.OpenAlbum();
  run.h.Tap(run.Named("Shape-1"));
  run.WaitFor("Game");
  const std::string name = run.shapes().CurrentInstance()->name;
  // Something the file cannot replace stands where it goes (a folder, even for root).
  const std::filesystem::path blocked = JpegOf(folder.path(), name);
  std::filesystem::create_directory(blocked);
  std::ofstream(blocked / "keep") << "earlier";
  run.Stroke();
  engine::LogCapture log;
  run.h.Tap(run.Named("AlbumButton"));
  run.WaitFor("Album");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Drawing not saved"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Drawing saved"), 0);
  EXPECT_TRUE(std::filesystem::exists(blocked / "keep"));
  EXPECT_FALSE(run.shapes().drawingContents.at(0)->gameObject().children().empty());
  run.WaitForAlbumPictures();
  EXPECT_TRUE(run.ThumbnailShown(1));
}

TEST_F(DrawingSection, LeavingOnePictureSavedKeepsTheStrokesOfAnotherNotSaved) {
  GameRun run(folder.path(), codec);
  run.OpenAlbum();
  run.h.Tap(run.Named("Shape-1"));
  run.WaitFor("Game");
  run.Stroke();
  run.h.Tap(run.Named("NextButton"));
  run.Stroke();
  const std::string second = run.shapes().CurrentInstance()->name;
  run.h.Tap(run.Named("AlbumButton"));
  run.WaitFor("Album");
  EXPECT_TRUE(std::filesystem::exists(JpegOf(folder.path(), second)));
  EXPECT_TRUE(run.shapes().drawingContents.at(1)->gameObject().children().empty());
  EXPECT_FALSE(run.shapes().drawingContents.at(0)->gameObject().children().empty());
}

TEST(SavedPictureNames, StayInsideTheDataFolder) {
  const std::filesystem::path data = "/data";
  struct Case {
    const char* name;
    bool allowed;
  } cases[] = {{"house", true}, {"Flower 2", true},   {"../house", false},
               {"a/b", false},  {"a\\b", false},      {"..", false},
               {"", false},     {"tab\there", false}, {"-rf", true}};
  for (const Case& c : cases) {
    const auto path = util::SavedPicturePath(data, c.name);
    EXPECT_EQ(path.has_value(), c.allowed) << c.name;
    if (path) EXPECT_EQ(path->parent_path(), data) << c.name;
  }
}

TEST_F(DrawingSection, TrashAskedAndAnsweredNoKeepsTheStrokeAndAsksForTheGameAd) {
  engine::ServiceSettings settings;
  settings.drawingAds = nlohmann::json::parse(R"({
    "networkAds": {"androidBannerAdUnitID": "b", "androidInterstitialAdUnitID": "i"},
    "adPackages": [{"package": "MOBILE_ADS", "isEnabled": true, "adEvents": [
      {"evt": "ON_LOAD_GAME_SCENE", "type": "BANNER", "adPostion": "Top", "isEnabled": true}]}]})");
  GameRun run(folder.path(), codec, settings);
  run.OpenAlbum();
  run.h.Tap(run.Named("Shape-1"));
  run.WaitFor("Game");
  run.Stroke();
  util::NetworkAds& ads = *util::AdsManager::instance(run.world())->networkAds;
  ads.DestroyBannerAd();
  run.h.Tap(run.Named("TrashButton"));
  EXPECT_TRUE(run.Named("TrashConfirmDialog").GetComponent<draw::ConfirmDialog>()->visible);
  EXPECT_FALSE(draw::DrawingFlags::Of(run.world()).interactable);
  run.h.Tap(run.Named("NoButton"));
  EXPECT_FALSE(run.Named("TrashConfirmDialog").GetComponent<draw::ConfirmDialog>()->visible);
  EXPECT_TRUE(draw::DrawingFlags::Of(run.world()).interactable);
  EXPECT_FALSE(run.shapes().CurrentContents()->gameObject().children().empty());
  ASSERT_NE(ads.bannerView, nullptr);
  EXPECT_EQ(ads.bannerView->position(), engine::AdPosition::Top);
  run.h.Tap(run.Named("TrashButton"));
  run.h.Tap(run.Named("YesButton"));
  EXPECT_TRUE(run.shapes().CurrentContents()->gameObject().children().empty());
}

TEST_F(DrawingSection, PrintHandsThePictureFileToThePrintCommandAsAnArgument) {
  GameRun run(folder.path(), codec);
  run.OpenAlbum();
  run.h.Tap(run.Named("Shape-1"));
  run.WaitFor("Game");
  const std::filesystem::path script = folder.path() / "fake-lp";
  const std::filesystem::path got = folder.path() / "printed.txt";
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << got.string() << "'\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  run.world().FindObjectOfType<draw::WebPrint>()->printCommand = script.string();
  run.h.Tap(run.Named("PrintButton"));
  run.h.StepSeconds(1);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / draw::WebPrint::PRINT_FOLDER))
      << "a tap on print alone sends nothing out of the game";
  run.PassParentGate();
  for (int i = 0; i < 200 && !std::filesystem::exists(got); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));  // the command runs on its own
  std::ifstream in(got);
  std::string dashes, file;
  std::getline(in, dashes);
  std::getline(in, file);
  EXPECT_EQ(dashes, "--");
  EXPECT_EQ(std::filesystem::path(file).parent_path(),
            folder.path() / draw::WebPrint::PRINT_FOLDER);
  EXPECT_TRUE(std::filesystem::exists(file));

  engine::LogCapture log;
  run.world().FindObjectOfType<draw::WebPrint>()->printCommand = "no-such-print-command";
  run.h.Tap(run.Named("PrintButton"));
  run.PassParentGate();
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Print feature works only"), 1);
}

// The ad layer on its own: which entry of which package a moment shows.
class DrawingAds : public ::testing::Test {
 protected:
  void Build(const char* packages, const char* ids = R"({"androidBannerAdUnitID": "b"})") {
    engine::ServiceSettings settings;
    settings.drawingAds = nlohmann::json::parse(std::string(R"({"networkAds": )") + ids +
                                                R"(, "adPackages": )" + packages + "}");
    run = std::make_unique<GameRun>(folder.path(), codec, settings);
    manager = &util::AdsManager::FindOrCreate(run->world());
    run->h.StepFrames(1);
    manager->networkAds->DestroyBannerAd();
  }
  bool BannerRequested() { return manager->networkAds->bannerView != nullptr; }
  testing_support::TempFolder folder;
  engine::SdlImageCodec codec;
  std::unique_ptr<GameRun> run;
  util::AdsManager* manager = nullptr;
};

using Event = util::AdPackage::AdEvent::Event;

TEST_F(DrawingAds, OnlyTheFirstEntryOfAMomentCountsAndDisabledPackagesAreSkipped) {
  Build(R"([{"package": "MOBILE_ADS", "isEnabled": true, "adEvents": [
             {"evt": "ON_LOAD_ALBUM_SCENE", "type": "BANNER", "isEnabled": false},
             {"evt": "ON_LOAD_ALBUM_SCENE", "type": "BANNER", "isEnabled": true},
             {"evt": "ON_LOAD_GAME_SCENE", "type": "BANNER", "isEnabled": true}]},
           {"package": "MOBILE_ADS", "isEnabled": false, "adEvents": [
             {"evt": "ON_SHOW_TRASH_DIALOG", "type": "BANNER", "isEnabled": true}]}])");
  manager->ShowAdvertisment(Event::ON_LOAD_ALBUM_SCENE);
  EXPECT_FALSE(BannerRequested());
  manager->ShowAdvertisment(Event::ON_SHOW_TRASH_DIALOG);
  EXPECT_FALSE(BannerRequested());
  manager->ShowAdvertisment(Event::ON_LOAD_GAME_SCENE);
  EXPECT_TRUE(BannerRequested());
  manager->HideAdvertisment();
  EXPECT_FALSE(BannerRequested());
}

TEST_F(DrawingAds, OnlyIOSBannerIdsPassTheCheckButRequestNothing) {
  Build(R"([{"package": "MOBILE_ADS", "isEnabled": true, "adEvents": [
             {"evt": "ON_LOAD_ALBUM_SCENE", "type": "BANNER", "isEnabled": true}]}])",
        R"({"IOSBannerAdUnitID": "ios-only"})");
  engine::LogCapture log;
  manager->ShowAdvertisment(Event::ON_LOAD_ALBUM_SCENE);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not defined"), 0);
  EXPECT_FALSE(BannerRequested());
}

TEST_F(DrawingAds, AnAdKindWithoutIdentifiersIsOnlyAWarning) {
  Build(R"([{"package": "MOBILE_ADS", "isEnabled": true, "adEvents": [
             {"evt": "ON_LOAD_ALBUM_SCENE", "type": "INTERSTITIAL", "isEnabled": true}]}])");
  engine::LogCapture log;
  manager->ShowAdvertisment(Event::ON_LOAD_ALBUM_SCENE);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "interstitial ad unit is not defined"), 1);
}

TEST_F(DrawingAds, AnInterstitialShownAtTheTrashIsReplacedByAFreshOneOnceClosed) {
  Build(R"([{"package": "MOBILE_ADS", "isEnabled": true, "adEvents": [
             {"evt": "ON_SHOW_TRASH_DIALOG", "type": "INTERSTITIAL", "isEnabled": true}]}])",
        R"({"androidInterstitialAdUnitID": "i"})");
  util::NetworkAds& ads = *manager->networkAds;
  ASSERT_TRUE(
      run->h.RunUntil([&] { return ads.interstitialAd && ads.interstitialAd->IsLoaded(); }, 5));
  int shown = 0;
  manager->ShowAdvertisment(Event::ON_SHOW_TRASH_DIALOG, [&] { ++shown; });
  EXPECT_EQ(shown, 1);
  const auto first = ads.interstitialAd;
  auto* network = run->world().Get<engine::AdNetwork>();
  ASSERT_NE(network->showingInterstitial(), nullptr);
  network->PressClose();
  run->h.StepFrames(2);
  EXPECT_NE(ads.interstitialAd, first);
  EXPECT_TRUE(run->h.RunUntil([&] { return ads.interstitialAd->IsLoaded(); }, 5));
}

}  // namespace

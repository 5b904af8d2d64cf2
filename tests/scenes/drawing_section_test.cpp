// The drawing section through real input on the simulated clock: the way in from the title
// page, the album's pages, the saved picture in its cell across a restart, the back key on
// every screen, the trash dialog, saving faults, printing and the section's ad layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/parent_gate/parent_gate.h"
#include "game/drawing/album/album.h"
#include "game/drawing/album/scroll_slider.h"
#include "game/drawing/pictures/drawing_contents.h"
#include "game/drawing/pictures/shapes_manager.h"
#include "game/drawing/saving/saved_drawing.h"
#include "game/drawing/saving/saved_picture.h"
#include "game/drawing/screens/confirm_dialog.h"
#include "game/drawing/screens/web_print.h"
#include "game/drawing/section/drawing_flags.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/network_ads.h"
#include "platform/ad_network.h"
#include "platform/platform_services.h"
#include "scenes/drawing/drawing_camera_rig.h"
#include "scenes/scene_list.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_services.h"
#include "tests/support/layout_audit.h"
#include "tests/support/scene_harness.h"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace draw = game::drawing;
namespace util = game::drawing;

// One run of the game on a data folder, from the title page.
struct GameRun {
  testing_support::SceneHarness h;
  GameRun(const std::filesystem::path& data, engine::SdlImageCodec& codec,
          platform::ServiceSettings settings = {}) {
    engine::World& w = h.world();
    testing_support::InstallGameContent(w, data, codec);
    // A renderer that keeps its draw lists: the page camera's picture can be read back.
    w.Add(std::make_unique<engine::RenderSystem>(std::make_unique<engine::RecordingRenderer>()));
    platform::InstallPlatformServices(w, std::move(settings), data);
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
  // Kept in the fixture and not in GameRun, so that a second run can start on the folder the first
  // one left.
  testing_support::TempFolder folder;
  engine::SdlImageCodec codec;
};

TEST_F(DrawingSection, ADrawnPictureIsSavedShownInTheAlbumAndStillThereAfterARestart) {
  std::string name;
  {
    // This run ends with the block, before the second one opens the same folder, as in a real
    // restart.
    GameRun run(folder.path(), codec);
    run.OpenAlbum();
    // Rounded up at twelve cells a page: 12 pictures give 23 / 12 = 1 page, 13 give 24 / 12 = 2.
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
    // Strokes are child objects of the picture's contents. Checked here so that a stroke that
    // missed the page is not mistaken for a failed save.
    ASSERT_FALSE(run.shapes().CurrentContents()->gameObject().children().empty());
    run.h.Tap(run.Named("AlbumButton"));
    run.WaitFor("Album");
    ASSERT_TRUE(std::filesystem::exists(JpegOf(folder.path(), name)));
    // A successful save clears the strokes, since the picture file now holds them; the
    // saving-fault test below shows the other case.
    EXPECT_TRUE(run.shapes().CurrentContents()->gameObject().children().empty());
    run.WaitForAlbumPictures();
    EXPECT_NE(run.CellImage(2).sprite, nullptr);
    // A saved cell swaps its two layers: the picture becomes opaque and the line art is hidden.
    // Cell 1, which was not drawn on, keeps its line art.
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
  // The saved picture is a child of the picture's object, recognised by name; its sprite must have
  // been loaded from the file, as this run has drawn nothing.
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

// Walks the chain twice from the title page, first with the back key and then, below, with the
// on-screen back buttons.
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
  // Tapped without waiting for the splash, which has already been shown in this run.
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
  // Away from the page's centre on purpose: at the centre, a stroke mapped through the camera that
  // is not zoomed could land in the right place by chance.
  const Vec2 from = run.h.ScreenPointOf(run.Named("DrawArea")) + Vec2{-150, 60};
  run.h.PointerMove(from);
  for (int i = 0; i < 6; ++i) {
    run.h.input().MouseWheel({0, 1});
    // One notch to a frame, so that each arrives as a separate turn of the wheel.
    run.h.StepFrames(1);
  }
  // The zoom glides, so it is given time to settle before sizes and points are read.
  run.h.StepSeconds(2);
  engine::Camera& middle = *run.Named("MiddleCamera").GetComponent<engine::Camera>();
  EXPECT_LT(middle.orthographicSize, scenes::kDrawingStartSize - 1);
  // Just the middle camera zooms; the main one keeps its starting size. A stroke therefore has to
  // be mapped through the middle camera.
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, scenes::kDrawingStartSize);
  run.h.Drag(from, from + Vec2{200, 0}, 10);
  run.h.StepFrames(2);
  // The finished stroke keeps its line.
  const engine::LineRenderer* line = nullptr;
  for (const auto& drawn : run.shapes().CurrentContents()->gameObject().children())
    if (!line) line = drawn->GetComponent<engine::LineRenderer>();
  ASSERT_NE(line, nullptr);
  ASSERT_GT(line->positionCount(), 1);
  // The line's first point goes back to the screen through the zoomed camera and must be within 3
  // pixels of where the finger went down.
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
  // Zoomed in first, as in the wheel test.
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
  // The same drag with the pencil would leave a stroke; with the hand it must not.
  EXPECT_TRUE(run.shapes().CurrentContents()->gameObject().children().empty());

  const float panned = camera.position().x;
  run.h.Tap(run.Named("pencil"));
  // As long as the pan but in the opposite direction, so a hand tool still at work would carry the
  // camera back by more than half a unit.
  run.h.Drag(middleOfPage, middleOfPage + Vec2{-150, 0}, 10);
  run.h.StepSeconds(2);
  EXPECT_NEAR(camera.position().x, panned, 0.01f);  // only the end of the glide
  EXPECT_FALSE(run.shapes().CurrentContents()->gameObject().children().empty());
}

TEST_F(DrawingSection, FillsAloneAreSavedAndAnUndoneChangeSavesNothing) {
  std::string filled, undone;
  {
    GameRun run(folder.path(), codec);
    run.OpenAlbum();
    run.h.Tap(run.Named("Shape-1"));
    run.WaitFor("Game");
    filled = run.shapes().CurrentInstance()->name;
    run.h.Tap(run.Named("fill"));
    run.h.TapAt(run.h.ScreenPointOf(run.Named("DrawArea")));
    run.h.StepFrames(2);
    ASSERT_TRUE(run.shapes().CurrentContents()->gameObject().children().empty());  // no stroke
    run.h.Tap(run.Named("AlbumButton"));
    run.WaitFor("Album");
    EXPECT_TRUE(std::filesystem::exists(JpegOf(folder.path(), filled)));

    // A stroke taken back leaves the picture as it was: there is nothing to save.
    run.h.Tap(run.Named("Shape-2"));
    run.WaitFor("Game");
    undone = run.shapes().CurrentInstance()->name;
    run.h.Tap(run.Named("pencil"));
    run.Stroke();
    run.h.Tap(run.Named("UndoButton"));
    run.h.Tap(run.Named("AlbumButton"));
    run.WaitFor("Album");
    EXPECT_FALSE(std::filesystem::exists(JpegOf(folder.path(), undone)));
  }
  GameRun again(folder.path(), codec);
  again.OpenAlbum();
  again.WaitForAlbumPictures();
  EXPECT_NE(again.CellImage(1).sprite, nullptr);  // the coloured picture, not its line art
  EXPECT_FALSE(again.ThumbnailShown(1));
  EXPECT_TRUE(again.ThumbnailShown(2));
}

// The album with 25 pictures: three pages of twelve.
class AlbumPages : public DrawingSection {
 protected:
  void SetUp() override {
    run = std::make_unique<GameRun>(folder.path(), codec);
    std::vector<int>& list = run->shapes().shapes;
    // A copy, since the list it comes from is cleared on the next line and then refilled from it
    // in turn: entry 14 of the new list is entry 14 % 4 = 2 of the old.
    const std::vector<int> four = list;
    list.clear();
    for (int i = 0; i < 25; ++i) list.push_back(four[static_cast<std::size_t>(i) % four.size()]);
    // Opened after the list is filled, because the pages are laid out from it.
    run->OpenAlbum();
  }
  // Counted from 0, while the page text counts from 1: index 1 reads "2/3".
  int page() { return run->slider().currentGroupIndex; }
  Vec2 Middle() { return run->h.ScreenPointOf(run->Named("Scroller")); }
  // A pointer, so that a test can end the run early and read what it leaves on disk.
  std::unique_ptr<GameRun> run;
};

TEST_F(AlbumPages, ThreePagesNamedInOrderTheLastWithOneCell) {
  EXPECT_EQ(run->PageText(), "1/3");
  EXPECT_NE(run->world().Find("Group-03"), nullptr);
  // 25 - 2 * 12 = 1 cell is left for the third page.
  EXPECT_EQ(run->Named("Group-03").children().size(), 1u);
  // One dot to a page.
  EXPECT_EQ(run->world().FindGameObjectsWithTag("Pointer").size(), 3u);
  // Only the shown page and its neighbours keep live cells.
  EXPECT_TRUE(run->Named("Group-02").children().front()->activeSelf());
  EXPECT_FALSE(run->Named("Group-03").children().front()->activeSelf());
}

TEST_F(AlbumPages, AFastSwipeMovesOnePageAndASlowDragSnapsToTheNearest) {
  const Vec2 m = Middle();
  // 600 pixels to the left in four steps; however long a swipe is, it moves one page.
  run->h.Drag(m + Vec2{300, 0}, m - Vec2{300, 0}, 4);  // long and fast
  run->h.StepSeconds(1);
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(run->PageText(), "2/3");
  // Just 120 pixels, but over the same four steps, so it is the speed that turns the page.
  run->h.Drag(m + Vec2{60, 0}, m - Vec2{60, 0}, 4);  // short but fast
  run->h.StepSeconds(1);
  EXPECT_EQ(page(), 2);
  // Spread over 120 steps this is not a swipe, so the nearest page wins and the view returns to
  // the last one.
  run->h.Drag(m - Vec2{100, 0}, m + Vec2{100, 0}, 120);  // slow, less than half a page
  run->h.StepSeconds(1);
  EXPECT_EQ(page(), 2);
  EXPECT_FALSE(run->slider().isLerping());
  // The content must come to rest at the page's own place, not just report the right index.
  EXPECT_NEAR(run->slider().scrollContent->anchoredPosition().x,
              run->slider().CalcualteGroupAnchoredPosition(2).x, 5);
}

TEST_F(AlbumPages, NextLoopsFromTheLastPageAndTheDotsAndArrowKeysMoveToo) {
  run->h.Tap(run->Named("Pointer-03"));
  run->h.StepSeconds(1);
  EXPECT_EQ(page(), 2);
  EXPECT_FALSE(run->Named("NextButton").GetComponent<engine::Button>()->interactable);
  run->slider().NextGroup();  // the button is off on the last page; the loop is the scroller's
  // No time is stepped: the index changes inside the call and the movement follows it.
  EXPECT_EQ(page(), 0);
  run->h.input().Key(engine::KeyCode::LeftArrow, true);
  run->h.StepFrames(1);
  run->h.input().Key(engine::KeyCode::LeftArrow, false);
  // Left from the first page goes round to the last.
  EXPECT_EQ(page(), 2);
  run->slider().loop = false;
  // With the loop off, a further step on the last page leaves the index where it is.
  run->slider().NextGroup();
  EXPECT_EQ(page(), 2);
}

TEST_F(AlbumPages, TheFifthCellOpensPicture4AndLogsItsName) {
  run->h.Tap(run->Named("Shape-5"));
  run->WaitFor("Game");
  EXPECT_EQ(run->shapes().lastSelectedShape, 4);
  const std::string name = run->shapes().CurrentInstance()->name;
  run.reset();  // the run's analytics are in the file once it ends
  std::ifstream events(folder.path() / platform::kAnalyticsEventsFile);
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
  // Picture index 14 lies on page 14 / 12 = 1, counted from 0, so the album returns to the page it
  // was chosen from.
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(run->PageText(), "2/3");
}

TEST_F(DrawingSection, ADamagedSavedPictureShowsTheLineArt) {
  GameRun run(folder.path(), codec);
  const std::string name = run.shapes().instances.at(0)->name;
  // These four bytes open an ordinary JPEG, so the file looks like one until it is decoded. The
  // stream is a temporary that closes at the end of the statement, so the file is complete before
  // the album reads it.
  std::ofstream(JpegOf(folder.path(), name), std::ios::binary) << "\xFF\xD8\xFF\xE0 cut short";
  engine::LogCapture log;
  run.OpenAlbum();
  run.WaitForAlbumPictures();
  EXPECT_EQ(run.CellImage(1).sprite, nullptr);
  EXPECT_TRUE(run.ThumbnailShown(1));
  // The album falls back to the line art and mentions the bad file once, not once for each attempt
  // to show it.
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
  // A folder with something in it cannot be removed or replaced as an empty one could, so the save
  // is bound to fail.
  std::ofstream(blocked / "keep") << "earlier";
  run.Stroke();
  // Starts just before leaving the drawing screen, which is the moment of saving.
  engine::LogCapture log;
  run.h.Tap(run.Named("AlbumButton"));
  run.WaitFor("Album");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Drawing not saved"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Drawing saved"), 0);
  EXPECT_TRUE(std::filesystem::exists(blocked / "keep"));
  // The strokes are now the sole copy of the drawing, so they may be cleared only after a save
  // that worked.
  EXPECT_FALSE(run.shapes().drawingContents.at(0)->gameObject().children().empty());
  run.WaitForAlbumPictures();
  EXPECT_TRUE(run.ThumbnailShown(1));
}

TEST_F(DrawingSection, HomePagingAndQuittingSaveThePictureLeftForTheNextStart) {
  std::vector<std::string> names;
  {
    GameRun run(folder.path(), codec);
    run.OpenAlbum();
    run.h.Tap(run.Named("Shape-1"));
    run.WaitFor("Game");
    names.push_back(run.shapes().CurrentInstance()->name);
    run.Stroke();
    run.h.Tap(run.Named("HomeButton"));
    run.WaitFor("FirstPage");
    EXPECT_TRUE(std::filesystem::exists(JpegOf(folder.path(), names[0])));

    run.h.Tap(run.Named("AlbumButton"));
    run.WaitFor("Album");
    run.h.Tap(run.Named("Shape-2"));
    run.WaitFor("Game");
    names.push_back(run.shapes().CurrentInstance()->name);
    run.Stroke();
    run.h.Tap(run.Named("NextButton"));  // the picture left is saved before the page turns
    run.h.StepFrames(2);
    EXPECT_TRUE(std::filesystem::exists(JpegOf(folder.path(), names[1])));
    EXPECT_EQ(run.shapes().lastSelectedShape, 2);
    EXPECT_TRUE(run.shapes().drawingContents.at(1)->gameObject().children().empty());
    names.push_back(run.shapes().CurrentInstance()->name);
    run.Stroke();
    // The window closes (or the system stops the game) in the middle of a drawing.
    run.world().Quit();
    EXPECT_TRUE(std::filesystem::exists(JpegOf(folder.path(), names[2])));
  }
  GameRun again(folder.path(), codec);
  again.OpenAlbum();
  again.WaitForAlbumPictures();
  for (int id = 1; id <= 3; ++id) {
    EXPECT_NE(again.CellImage(id).sprite, nullptr) << names[static_cast<std::size_t>(id - 1)];
    EXPECT_FALSE(again.ThumbnailShown(id));
  }
}

TEST_F(DrawingSection, TrashedSavedPictureStaysEmptyAndIsKeptAsideWithTheNewestFew) {
  const std::filesystem::path kept = folder.path() / util::kKeptDrawingsFolder;
  std::filesystem::create_directories(kept);
  // Older trashed drawings, and someone's note that is no drawing.
  for (int i = 0; i < util::kKeptDrawings; ++i)
    std::ofstream(kept / ("20200101T0000" + std::to_string(10 + i) + "Z-01-old.jpg")) << "x";
  std::ofstream(kept / "README.txt") << "mine";
  std::string name;
  {
    GameRun run(folder.path(), codec);
    run.OpenAlbum();
    run.h.Tap(run.Named("Shape-1"));
    run.WaitFor("Game");
    name = run.shapes().CurrentInstance()->name;
    run.Stroke();
    run.h.Tap(run.Named("AlbumButton"));
    run.WaitFor("Album");
    ASSERT_TRUE(std::filesystem::exists(JpegOf(folder.path(), name)));
    std::string savedBytes;
    {
      std::ifstream in(JpegOf(folder.path(), name), std::ios::binary);
      savedBytes.assign(std::istreambuf_iterator<char>(in), {});
    }

    run.h.Tap(run.Named("Shape-1"));
    run.WaitFor("Game");
    run.h.Tap(run.Named("TrashButton"));
    run.h.Tap(run.Named("YesButton"));
    EXPECT_FALSE(std::filesystem::exists(JpegOf(folder.path(), name)));
    // The drawing went aside whole, as the newest kept one; the oldest kept one made room.
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(kept))
      if (entry.path().extension() == ".jpg") pictures.push_back(entry.path());
    std::sort(pictures.begin(), pictures.end());
    ASSERT_EQ(pictures.size(), static_cast<std::size_t>(util::kKeptDrawings));
    EXPECT_FALSE(std::filesystem::exists(kept / "20200101T000010Z-01-old.jpg"));
    EXPECT_TRUE(std::filesystem::exists(kept / "README.txt"));
    const std::string newest = pictures.back().filename().string();
    EXPECT_EQ(newest.substr(newest.size() - name.size() - 4), name + ".jpg");
    std::ifstream in(pictures.back(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), savedBytes);

    // Leaving the emptied picture saves nothing: it opens empty and the album shows line art.
    run.h.Tap(run.Named("AlbumButton"));
    run.WaitFor("Album");
    EXPECT_FALSE(std::filesystem::exists(JpegOf(folder.path(), name)));
    run.WaitForAlbumPictures();
    EXPECT_TRUE(run.ThumbnailShown(1));
  }
  GameRun again(folder.path(), codec);
  again.OpenAlbum();
  again.WaitForAlbumPictures();
  EXPECT_TRUE(again.ThumbnailShown(1));
  again.h.Tap(again.Named("Shape-1"));
  again.WaitFor("Game");
  for (const auto& c : again.shapes().CurrentInstance()->children())
    if (c->name == draw::SavedDrawing::IMAGE_NAME)
      EXPECT_EQ(c->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
}

TEST_F(DrawingSection, SavesCutShortByAKillAreClearedAtTheNextStart) {
  const std::filesystem::path print = folder.path() / draw::WebPrint::PRINT_FOLDER;
  std::filesystem::create_directories(print);
  const std::vector<std::filesystem::path> leftovers = {folder.path() / "house.jpg.tmp-a1B2c3",
                                                        folder.path() / "Flower 2.jpg.tmp-XyZ789",
                                                        print / "house-1.jpg.tmp-Qw3rty"};
  const std::vector<std::filesystem::path> others = {
      folder.path() / "house.jpg", folder.path() / "notes.txt.tmp-a1B2c3",
      folder.path() / "notes.jpg.tmp-toolong", folder.path() / "house.jpg.tmp"};
  for (const auto& file : leftovers) std::ofstream(file) << "cut short";
  for (const auto& file : others) std::ofstream(file) << "kept";
  engine::LogCapture log;
  // At the game's start, on the title page, before the drawing section is ever opened.
  GameRun run(folder.path(), codec);
  EXPECT_EQ(run.world().activeSceneName(), "FirstPageScene");
  for (const auto& file : leftovers) EXPECT_FALSE(std::filesystem::exists(file)) << file;
  run.OpenAlbum();
  for (const auto& file : others) EXPECT_TRUE(std::filesystem::exists(file)) << file;
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "removed 3 temporary file(s)"), 1);
}

TEST(SavedPictureNames, StayInsideTheDataFolder) {
  const std::filesystem::path data = "/data";
  struct Case {
    const char* name;
    // Separators of both kinds, "..", an empty name and control characters are refused. Spaces and
    // a leading dash pass, since the name comes after the folder in the path.
    bool allowed;
  } cases[] = {{"house", true}, {"Flower 2", true},   {"../house", false},
               {"a/b", false},  {"a\\b", false},      {"..", false},
               {"", false},     {"tab\there", false}, {"-rf", true}};
  for (const Case& c : cases) {
    const auto path = util::SavedPicturePath(data, c.name);
    EXPECT_EQ(path.has_value(), c.allowed) << c.name;
    // A path that is returned must lie directly in the data folder, not merely somewhere below it.
    if (path) EXPECT_EQ(path->parent_path(), data) << c.name;
  }
}

TEST_F(DrawingSection, TrashAskedAndAnsweredNoKeepsTheStrokeAndAsksForTheGameAd) {
  platform::ServiceSettings settings;
  settings.drawingAds = nlohmann::json::parse(R"({
    "networkAds": {"androidBannerAdUnitID": "b", "androidInterstitialAdUnitID": "i"},
    "adPackages": [{"package": "MOBILE_ADS", "isEnabled": true, "adEvents": [
      {"evt": "ON_LOAD_GAME_SCENE", "type": "BANNER", "adPostion": "Top", "isEnabled": true}]}]})");
  GameRun run(folder.path(), codec, settings);
  run.OpenAlbum();
  run.h.Tap(run.Named("Shape-1"));
  run.WaitFor("Game");
  run.Stroke();
  game::NetworkAds& ads = *game::AdsManager::instance(run.world())->networkAds;
  ads.DestroyBannerAd();
  run.h.Tap(run.Named("TrashButton"));
  EXPECT_TRUE(run.Named("TrashConfirmDialog").GetComponent<draw::ConfirmDialog>()->visible);
  EXPECT_FALSE(draw::DrawingFlags::Of(run.world()).interactable);
  run.h.Tap(run.Named("NoButton"));
  EXPECT_FALSE(run.Named("TrashConfirmDialog").GetComponent<draw::ConfirmDialog>()->visible);
  EXPECT_TRUE(draw::DrawingFlags::Of(run.world()).interactable);
  EXPECT_FALSE(run.shapes().CurrentContents()->gameObject().children().empty());
  ASSERT_NE(ads.bannerView, nullptr);
  EXPECT_EQ(ads.bannerView->position(), platform::AdPosition::Top);
  run.h.Tap(run.Named("TrashButton"));
  run.h.Tap(run.Named("YesButton"));
  EXPECT_TRUE(run.shapes().CurrentContents()->gameObject().children().empty());
}

// With the ad moments the game ships (the trash dialog's is an interstitial), the trash dialog
// is answered with one tap and its answer carried out before its ad comes; the card never opens
// over the dialog.
TEST_F(DrawingSection, TheTrashDialogIsAnsweredWithOneTapAndItsAdComesAfterTheAnswer) {
  const platform::ServiceSettings shipped = platform::LoadServiceSettings(PG_SERVICES_CONFIG);
  ASSERT_NE(shipped.drawingAds.dump().find(R"("evt":"ON_SHOW_TRASH_DIALOG","isEnabled":true,)"
                                           R"("type":"INTERSTITIAL")"),
            std::string::npos)
      << shipped.drawingAds.dump();
  GameRun run(folder.path(), codec, shipped);
  run.OpenAlbum();
  run.h.Tap(run.Named("Shape-1"));
  run.WaitFor("Game");
  run.Stroke();
  game::NetworkAds& ads = *game::AdsManager::instance(run.world())->networkAds;
  auto* network = run.world().Get<platform::AdNetwork>();
  auto& dialog = *run.Named("TrashConfirmDialog").GetComponent<draw::ConfirmDialog>();
  const auto pictureEmpty = [&] {
    return run.shapes().CurrentContents()->gameObject().children().empty();
  };
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    ASSERT_TRUE(
        run.h.RunUntil([&] { return ads.interstitialAd && ads.interstitialAd->IsLoaded(); }, 8));
    run.h.Tap(run.Named("TrashButton"));
    EXPECT_TRUE(dialog.visible);
    EXPECT_EQ(network->showingInterstitial(), nullptr) << "no card over the dialog";
    run.h.Tap(run.Named(yes ? "YesButton" : "NoButton"));
    EXPECT_FALSE(dialog.visible) << "one tap answers the dialog";
    EXPECT_EQ(pictureEmpty(), yes) << "the answer is carried out";
    EXPECT_NE(network->showingInterstitial(), nullptr) << "then the trash dialog's ad";
    ASSERT_TRUE(run.h.RunUntil([&] { return network->showingInterstitial() == nullptr; }, 6));
    run.h.StepFrames(2);
    EXPECT_FALSE(dialog.visible);
    EXPECT_EQ(pictureEmpty(), yes) << "the card changed nothing under it";
  }
}

// The album's moment set to an interstitial (the layer allows any kind at any moment): its card
// comes only once the picture the child left has been saved.
TEST_F(DrawingSection, AnInterstitialAtTheAlbumComesOnlyOnceThePictureLeftIsSaved) {
  platform::ServiceSettings settings;
  settings.drawingAds = nlohmann::json::parse(R"({
    "networkAds": {"androidInterstitialAdUnitID": "i"},
    "adPackages": [{"package": "MOBILE_ADS", "isEnabled": true, "adEvents": [
      {"evt": "ON_LOAD_ALBUM_SCENE", "type": "INTERSTITIAL", "isEnabled": true}]}]})");
  GameRun run(folder.path(), codec, settings);
  run.OpenAlbum();
  auto* network = run.world().Get<platform::AdNetwork>();
  // The first visit of the album has its card already; it goes by itself.
  ASSERT_TRUE(run.h.RunUntil([&] { return network->showingInterstitial() == nullptr; }, 6));
  run.h.Tap(run.Named("Shape-1"));
  run.WaitFor("Game");
  const std::string name = run.shapes().CurrentInstance()->name;
  run.Stroke();
  game::NetworkAds& ads = *game::AdsManager::instance(run.world())->networkAds;
  ASSERT_TRUE(
      run.h.RunUntil([&] { return ads.interstitialAd && ads.interstitialAd->IsLoaded(); }, 8));
  run.h.Tap(run.Named("AlbumButton"));
  ASSERT_TRUE(run.h.RunUntil([&] { return network->showingInterstitial() != nullptr; }, 2));
  EXPECT_EQ(run.world().activeSceneName(), "Album");
  EXPECT_TRUE(std::filesystem::exists(JpegOf(folder.path(), name)))
      << "the picture is saved before the card comes";
}

// A print command of our own: writes its arguments and whether the file was there, then ends
// with `status`.
std::filesystem::path FakePrintCommand(const std::filesystem::path& folder, const char* name,
                                       int status) {
  const std::filesystem::path script = folder / name;
  const std::filesystem::path got = folder / (std::string(name) + ".txt");
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << got.string()
                        << "'\n[ -f \"$2\" ] && echo there >> '" << got.string() << "'\nexit "
                        << status << "\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return script;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(DrawingSection, PrintingHandsOverAFileAndTellsTheGrownUpWhatBecameOfIt) {
  GameRun run(folder.path(), codec);
  run.OpenAlbum();
  run.h.Tap(run.Named("Shape-1"));
  run.WaitFor("Game");
  run.Stroke();
  auto& print = *run.world().FindObjectOfType<draw::WebPrint>();
  const std::filesystem::path printFolder = folder.path() / draw::WebPrint::PRINT_FOLDER;
  engine::Text& notice = *run.Named("Notice").GetComponent<engine::Text>();
  const auto told = [&](const char* message) {
    // The command runs on its own: the game looks for its end every few frames.
    const bool shown = run.h.RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return notice.gameObject().activeInHierarchy();
        },
        5);
    return shown && notice.text == message;
  };
  engine::LogCapture log;

  print.printCommand = FakePrintCommand(folder.path(), "good-lp", 0).string();
  run.h.Tap(run.Named("PrintButton"));
  run.h.StepSeconds(1);
  EXPECT_FALSE(std::filesystem::exists(printFolder))
      << "a tap on print alone sends nothing out of the game";
  run.PassParentGate();
  EXPECT_TRUE(told(draw::WebPrint::PRINT_SENT));
  const std::vector<std::string> args = Lines(folder.path() / "good-lp.txt");
  ASSERT_EQ(args.size(), 3u);
  EXPECT_EQ(args[0], "--");
  EXPECT_EQ(std::filesystem::path(args[1]).parent_path(), printFolder);
  EXPECT_EQ(args[2], "there");                         // the file was whole when the command ran
  EXPECT_FALSE(std::filesystem::exists(printFolder));  // and went once it was done
  EXPECT_FALSE(run.Named("HoldButton").activeSelf());  // the card tells, it does not ask
  run.h.StepSeconds(game::ParentGate::NOTICE_SECONDS + 0.1);
  EXPECT_FALSE(run.Named("ParentGate").activeSelf());

  print.printCommand = FakePrintCommand(folder.path(), "broken-lp", 1).string();
  run.h.Tap(run.Named("PrintButton"));
  EXPECT_TRUE(run.Named("HoldButton").activeInHierarchy());  // asking again shows the gate
  run.PassParentGate();
  EXPECT_TRUE(told(draw::WebPrint::PRINT_FAILED));
  EXPECT_FALSE(std::filesystem::exists(printFolder));
  run.h.Tap(run.Named("CloseButton"));
  EXPECT_FALSE(run.Named("ParentGate").activeSelf());

  print.printCommand = "no-such-print-command";
  run.h.Tap(run.Named("PrintButton"));
  run.PassParentGate();
  EXPECT_TRUE(told(draw::WebPrint::NO_PRINTER));
  EXPECT_FALSE(std::filesystem::exists(printFolder));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Print feature works only"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "saved"), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "saved"), 0);
  // Printing changes nothing of the drawing: it is still there, to be saved when left.
  EXPECT_FALSE(run.shapes().CurrentContents()->gameObject().children().empty());
}

// The ad layer on its own: which entry of which package a moment shows.
class DrawingAds : public ::testing::Test {
 protected:
  void Build(const char* packages, const char* ids = R"({"androidBannerAdUnitID": "b"})") {
    platform::ServiceSettings settings;
    settings.drawingAds = nlohmann::json::parse(std::string(R"({"networkAds": )") + ids +
                                                R"(, "adPackages": )" + packages + "}");
    run = std::make_unique<GameRun>(folder.path(), codec, settings);
    manager = &game::AdsManager::FindOrCreate(run->world());
    run->h.StepFrames(1);
    manager->networkAds->DestroyBannerAd();
  }
  bool BannerRequested() { return manager->networkAds->bannerView != nullptr; }
  testing_support::TempFolder folder;
  engine::SdlImageCodec codec;
  std::unique_ptr<GameRun> run;
  game::AdsManager* manager = nullptr;
};

using Event = game::AdPackage::AdEvent::Event;

TEST_F(DrawingAds, OnlyTheFirstEntryOfAMomentCountsAndDisabledPackagesAreSkipped) {
  Build(R"([{"package": "MOBILE_ADS", "isEnabled": true, "adEvents": [
             {"evt": "ON_LOAD_ALBUM_SCENE", "type": "BANNER", "isEnabled": false},
             {"evt": "ON_LOAD_ALBUM_SCENE", "type": "BANNER", "isEnabled": true},
             {"evt": "ON_LOAD_GAME_SCENE", "type": "BANNER", "isEnabled": true}]},
           {"package": "MOBILE_ADS", "isEnabled": false, "adEvents": [
             {"evt": "ON_SHOW_TRASH_DIALOG", "type": "BANNER", "isEnabled": true}]}])");
  manager->ShowAdvertisement(Event::ON_LOAD_ALBUM_SCENE);
  EXPECT_FALSE(BannerRequested());
  manager->ShowAdvertisement(Event::ON_SHOW_TRASH_DIALOG);
  EXPECT_FALSE(BannerRequested());
  manager->ShowAdvertisement(Event::ON_LOAD_GAME_SCENE);
  EXPECT_TRUE(BannerRequested());
  manager->HideAdvertisement();
  EXPECT_FALSE(BannerRequested());
}

TEST_F(DrawingAds, OnlyIOSBannerIdsPassTheCheckButRequestNothing) {
  Build(R"([{"package": "MOBILE_ADS", "isEnabled": true, "adEvents": [
             {"evt": "ON_LOAD_ALBUM_SCENE", "type": "BANNER", "isEnabled": true}]}])",
        R"({"IOSBannerAdUnitID": "ios-only"})");
  engine::LogCapture log;
  manager->ShowAdvertisement(Event::ON_LOAD_ALBUM_SCENE);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not defined"), 0);
  EXPECT_FALSE(BannerRequested());
}

TEST_F(DrawingAds, AnAdKindWithoutIdentifiersIsOnlyAWarning) {
  Build(R"([{"package": "MOBILE_ADS", "isEnabled": true, "adEvents": [
             {"evt": "ON_LOAD_ALBUM_SCENE", "type": "INTERSTITIAL", "isEnabled": true}]}])");
  engine::LogCapture log;
  manager->ShowAdvertisement(Event::ON_LOAD_ALBUM_SCENE);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "interstitial ad unit is not defined"), 1);
}

TEST_F(DrawingAds, AnInterstitialShownAtTheTrashIsReplacedByAFreshOneOnceClosed) {
  Build(R"([{"package": "MOBILE_ADS", "isEnabled": true, "adEvents": [
             {"evt": "ON_SHOW_TRASH_DIALOG", "type": "INTERSTITIAL", "isEnabled": true}]}])",
        R"({"androidInterstitialAdUnitID": "i"})");
  game::NetworkAds& ads = *manager->networkAds;
  ASSERT_TRUE(
      run->h.RunUntil([&] { return ads.interstitialAd && ads.interstitialAd->IsLoaded(); }, 5));
  int shown = 0;
  manager->ShowAdvertisement(Event::ON_SHOW_TRASH_DIALOG, [&] { ++shown; });
  EXPECT_EQ(shown, 1);
  const auto first = ads.interstitialAd;
  auto* network = run->world().Get<platform::AdNetwork>();
  ASSERT_NE(network->showingInterstitial(), nullptr);
  network->PressClose();
  run->h.StepFrames(2);
  EXPECT_NE(ads.interstitialAd, first);
  EXPECT_TRUE(run->h.RunUntil([&] { return ads.interstitialAd->IsLoaded(); }, 5));
}

}  // namespace

namespace {

// A saved drawing of the page's size in one colour.
void SaveColouredPicture(const std::filesystem::path& data, const std::string& name,
                         engine::Color colour) {
  const auto page = engine::Texture::Create("page", 800, 600, colour);
  ASSERT_TRUE(draw::SavePictureJpeg(*page, data, name));
}

TEST_F(DrawingSection, AlbumCellsHoldCellSizedPicturesOfTheNearPagesOnlyAndRefillWhenPagedBack) {
  GameRun run(folder.path(), codec);
  run.OpenAlbum();
  const std::size_t pages = (run.shapes().shapes.size() + 11) / 12;
  ASSERT_GE(pages, 3u);
  const int lastPage = static_cast<int>(pages), farCell = (lastPage - 1) * 12 + 1;
  // Saved drawings on the first cells of the first two pages and of the last page.
  const std::pair<int, engine::Color> saved[] = {{1, engine::Color{1, 0, 0, 1}},
                                                 {13, engine::Color{0, 0, 1, 1}},
                                                 {farCell, engine::Color{0, 1, 0, 1}}};
  for (const auto& [id, colour] : saved)
    SaveColouredPicture(folder.path(), run.shapes().instances[id - 1]->name, colour);
  run.h.Tap(run.Named("BackButton"));
  run.WaitFor("FirstPage");
  run.h.Tap(run.Named("AlbumButton"));
  run.WaitFor("Album");
  run.WaitForAlbumPictures();

  // The cell's picture covers the cell and is no bigger than the next scale up would be.
  const auto expectShown = [&](int id, engine::Color colour) {
    const engine::Image& image = run.CellImage(id);
    ASSERT_NE(image.sprite, nullptr) << "cell " << id;
    EXPECT_EQ(image.color.a, 1);
    EXPECT_FALSE(run.ThumbnailShown(id));
    const engine::Texture& picture = *image.sprite->texture;
    EXPECT_GE(picture.width, 164);
    EXPECT_GE(picture.height, 104);
    EXPECT_LE(picture.width, 400) << "a thumbnail never holds the full picture";
    const std::uint8_t* middle =
        &picture.pixels[(static_cast<std::size_t>(picture.height / 2) * picture.width +
                         picture.width / 2) *
                        4];
    EXPECT_NEAR(middle[0], colour.r * 255, 8) << "cell " << id;
    EXPECT_NEAR(middle[1], colour.g * 255, 8) << "cell " << id;
    EXPECT_NEAR(middle[2], colour.b * 255, 8) << "cell " << id;
  };
  const auto expectLetGo = [&](int id) {
    EXPECT_EQ(run.CellImage(id).sprite, nullptr) << "cell " << id;
    EXPECT_TRUE(run.ThumbnailShown(id));
  };
  expectShown(1, saved[0].second);
  expectShown(13, saved[1].second);  // the next page is ready before the child turns to it
  expectLetGo(farCell);

  for (int turn = 1; turn < lastPage; ++turn) {
    run.h.Tap(run.Named("NextButton"));
    run.h.StepSeconds(1);
  }
  EXPECT_EQ(run.PageText(), std::to_string(pages) + "/" + std::to_string(pages));
  expectShown(farCell, saved[2].second);
  expectLetGo(1);
  if (lastPage > 3) expectLetGo(13);

  for (int turn = 1; turn < lastPage; ++turn) {
    run.h.Tap(run.Named("PreviousButton"));
    run.h.StepSeconds(1);
  }
  EXPECT_EQ(run.PageText(), "1/" + std::to_string(pages));
  expectShown(1, saved[0].second);
  expectShown(13, saved[1].second);
  expectLetGo(farCell);
}

}  // namespace

// A wrong move shows on the screen in every activity, with the sound off: the pixels around the
// piece, card or tapped point change and keep moving for at least 0.3 s, and nothing of a right
// move's look (its bursts) appears. Drawn for real by the SDL renderer on the offscreen driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backend/platform.h"
#include "engine/backend/sdl_image_codec.h"
#include "engine/backend/sdl_render_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/particle_burst.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycast.h"
#include "game/activities/blocks/blocks_activity_manager.h"
#include "game/activities/colour_match/match_color_activity.h"
#include "game/activities/crossword/crossword_letter_handler.h"
#include "game/activities/crossword/crossword_manager.h"
#include "game/activities/cube/cube_activity_manager.h"
#include "game/activities/cube/cube_solution_image_handler.h"
#include "game/activities/find_odd/image_data.h"
#include "game/activities/find_odd/play_panel_manager.h"
#include "game/activities/image_match/image_match_canvas.h"
#include "game/activities/image_match/load_panel_handler.h"
#include "game/activities/image_match/object_handler.h"
#include "game/activities/kit/drag_piece.h"
#include "game/activities/memory/memmory_card_handler.h"
#include "game/activities/memory/memmory_game_manager.h"
#include "game/activities/number_maze/math_maze_manager.h"
#include "game/activities/number_maze/maze_number.h"
#include "game/activities/shadow/shadow_activity_manager.h"
#include "game/activities/shadow/shadow_pieces.h"
#include "game/activities/spot_difference/diff_activity_manager.h"
#include "game/activities/spot_difference/diff_canvas_manager.h"
#include "game/activities/square_puzzle/choice_image_handler.h"
#include "game/activities/square_puzzle/square_puzzle_manager.h"
#include "game/activities/sums/sum_activit_manager.h"
#include "game/activities/vertical_puzzle/puzzle_panel_manager.h"
#include "game/activities/vertical_puzzle/vertical_piece_hanlder.h"
#include "game/core/play/single_dialog_manager.h"
#include "game/core/progress/data_manager.h"
#include "game/core/registry/activity_registry.h"
#include "scenes/play_scene.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_services.h"
#include "tests/support/level_solvers.h"
#include "tests/support/scene_harness.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::ActivityID;
using testing_support::SceneHarness;

// A drop that is no right one: the piece a little way off its home, where nothing takes it.
Vec2 DropAside(SceneHarness& h, const GameObject& piece) {
  const Vec2 from = testing_support::GrabPoint(h, piece).value_or(h.ScreenPointOf(piece));
  h.Drag(from, from + Vec2{0, -40}, 8);
  return h.ScreenPointOf(piece);
}

// Each makes one wrong move on the level on show and returns the screen point to watch; the
// cue starts in the frame it returns.
using WrongMove = std::function<Vec2(SceneHarness&)>;

struct Case {
  ActivityID id;
  int level;
  WrongMove move;
};

const Case CASES[] = {
    {ActivityID::DIFF, 0,
     [](SceneHarness& h) {
       game::DiffActivityManager* level =
           h.world().FindObjectOfType<game::DiffCanvasManager>()->activeManager();
       const GameObject& picture = level->leftImage->gameObject();
       const engine::Rect r = engine::RectOf(picture)->rect();
       // A point of the picture that no difference covers.
       for (float y = 0.2f; y < 0.9f; y += 0.05f)
         for (float x = 0.2f; x < 0.9f; x += 0.05f) {
           const Vec2 at =
               h.ScreenPointOf(picture) + Vec2{(x - 0.5f) * r.width, (y - 0.5f) * r.height};
           const auto hits = engine::RaycastUi(h.world(), at);
           if (!hits.empty() && hits.front().gameObject.Get() == &picture) {
             h.TapAt(at);
             return at;
           }
         }
       ADD_FAILURE() << "no point of the picture is free of differences";
       return Vec2{};
     }},
    {ActivityID::CROSSWORD, 0,
     [](SceneHarness& h) {
       const auto cells = h.world().FindObjectOfType<game::CrosswordManager>()->LetterCells();
       const Vec2 first = h.ScreenPointOf(cells[0]->gameObject());
       h.Drag(first, h.ScreenPointOf(cells[1]->gameObject()), 6);  // two letters: no word
       return first;
     }},
    {ActivityID::MATH_MAZE, 0,
     [](SceneHarness& h) {
       auto* maze = h.world().FindObjectOfType<game::MathMazeManager>();
       EXPECT_TRUE(h.RunUntil([&] { return maze->goal() != nullptr; }, 2));
       for (const auto& child : maze->mazePanel->children())
         if (auto* tile = child->GetComponent<game::MazeNumber>();
             tile && tile->GetNumber() != maze->grid().firstNumber) {
           h.Tap(tile->gameObject());
           return h.ScreenPointOf(tile->gameObject());
         }
       return Vec2{};
     }},
    {ActivityID::MEMMORY, 0,
     [](SceneHarness& h) {
       std::vector<game::MemmoryCardHandler*> cards;
       for (const auto& child :
            h.world().FindObjectOfType<game::MemmoryGameManager>()->currGamePanel()->children())
         if (auto* card = child->GetComponent<game::MemmoryCardHandler>()) cards.push_back(card);
       const auto of = [&](int pair) {
         return *std::find_if(cards.begin(), cards.end(), [&](auto* c) { return c->name == pair; });
       };
       h.Tap(of(0)->gameObject());
       h.StepSeconds(2 * game::MemmoryCardHandler::FLIP_TIME + SceneHarness::kFrame);
       h.Tap(of(1)->gameObject());
       h.StepSeconds(game::MemmoryGameManager::WRONG_PAIR_WOBBLE_AFTER);  // the second card is up
       return h.ScreenPointOf(of(1)->gameObject());
     }},
    {ActivityID::SQUARE_PUZZLE, 0,
     [](SceneHarness& h) {
       return DropAside(
           h,
           h.world().FindObjectOfType<game::SquarePuzzleManager>()->Slots().front()->gameObject());
     }},
    {ActivityID::VERTICAL_PUZZLE, 0,
     [](SceneHarness& h) {
       for (const auto& strip : h.world().FindObjectOfType<game::PuzzlePanelManager>()->pieces())
         if (strip && strip->num != strip->index) {
           const Vec2 at = h.ScreenPointOf(strip->gameObject());
           h.Drag(at, at + Vec2{6, -30}, 6);  // back into its own, wrong, slot
           return at;
         }
       return Vec2{};
     }},
    {ActivityID::SHADOW, 0,
     [](SceneHarness& h) {
       return DropAside(h, h.world()
                               .FindObjectOfType<game::ShadowActivityManager>()
                               ->Pictures()
                               .front()
                               ->gameObject());
     }},
    {ActivityID::CUBE, 0,
     [](SceneHarness& h) {
       auto* cube = h.world().FindObjectOfType<game::CubeActivityManager>();
       game::CubeSolutionImageHandler* piece = cube->Pieces().front();
       const Vec2 home = h.ScreenPointOf(piece->gameObject());
       for (const game::CubeSolutionImageHandler* other : cube->Pieces())
         if (other->face != piece->face) {
           h.Drag(home, h.ScreenPointOf(cube->FaceImage(other->face)->gameObject()), 12);
           break;
         }
       return home;
     }},
    {ActivityID::BLOCKS, 1,
     [](SceneHarness& h) {
       auto* blocks = h.world().FindObjectOfType<game::BlocksActivityManager>();
       for (int i = 0; i < game::BlocksActivityManager::ANSWERS; ++i)
         if (blocks->Solution(i) != blocks->correctSolution()) {
           h.Tap(*blocks->Solution(i)->parent());
           return h.ScreenPointOf(*blocks->Solution(i));
         }
       return Vec2{};
     }},
    {ActivityID::SUM, 1,
     [](SceneHarness& h) {
       auto* sums = h.world().FindObjectOfType<game::SumActivitManager>();
       for (const auto& answer : sums->answersPanel->children())
         if (answer.get() != sums->correctAnswer()) {
           h.Tap(*answer);
           return h.ScreenPointOf(*answer);
         }
       return Vec2{};
     }},
    {ActivityID::FIND_ODD, 1,
     [](SceneHarness& h) {
       for (game::ImageData* image : h.world().FindObjectOfType<game::PlayPanelManager>()->Images())
         if (!image->isOdd) {
           h.Tap(image->gameObject());
           return h.ScreenPointOf(image->gameObject());
         }
       return Vec2{};
     }},
    {ActivityID::MATCH, 0,
     [](SceneHarness& h) {
       const auto* match = h.world().FindObjectOfType<game::MatchColorActivity>();
       return DropAside(h, *match->bottomPanel->children().front());
     }},
    {ActivityID::IMAGE_MATCH, 1,
     [](SceneHarness& h) {
       auto* canvas = h.world().FindObjectOfType<game::ImageMatchCanvas>();
       game::LoadPanelHandler* machine = canvas->loadPanelHandler.Get();
       EXPECT_TRUE(h.RunUntil(
           [&] {
             if (machine->IsWorking() || !machine->isDoorClosed()) return false;
             for (const game::ObjectHandler* p : canvas->Pictures())
               if (!p->Piece() || !p->Piece()->enabled()) return false;
             return true;
           },
           8));
       // Two pictures that are no pair, each picked up where nothing covers it.
       const auto pictures = canvas->Pictures();
       const Vec2 into = h.ScreenPointOf(machine->gameObject());
       for (const game::ObjectHandler* a : pictures)
         for (const game::ObjectHandler* b : pictures) {
           if (a->name == b->name) continue;
           const auto from = testing_support::GrabPoint(h, a->gameObject());
           const auto then = testing_support::GrabPoint(h, b->gameObject());
           if (!from || !then) continue;
           h.Drag(*from, into, 3);
           h.Drag(*then, into, 3);
           // The door shakes at the check; the pictures wobble as they come out, back home.
           h.StepSeconds(game::LoadPanelHandler::CHECK_DELAY +
                         game::LoadPanelHandler::RETURN_DELAY);
           return *from;
         }
       ADD_FAILURE() << "no two different pictures to pick up";
       return Vec2{};
     }},
};

class WrongMoveCue : public ::testing::TestWithParam<Case> {
 protected:
  WrongMoveCue() {
    engine::World& w = h.world();
    engine::PlatformOptions options;
    options.display = engine::DisplayMode::Headless;
    options.vsync = false;
    options.resourceDir = PG_RESOURCE_DIR;
    platform = engine::SetUpPlatform(w, options);
    testing_support::InstallPlatformStandIns(w);
    testing_support::InstallGameContent(w, folder.path(), codec);
    w.RegisterScene(game::SingleDialogManager::MENU_SCENE,
                    [](engine::World& world) { game::DataManager::CreateObject(world); });
    h.LoadScene(game::SingleDialogManager::MENU_SCENE);
    h.StepFrames(1);
  }

  void Open(ActivityID id, int level) {
    game::GameData& data = game::DataManager::Find(h.world())->data;
    data.activeActivityID = id;
    data.GetActivityData(id).currentLevel = level;
    const game::ActivityDescriptor* entry = game::FindPlayableActivity(id);
    ASSERT_NE(entry, nullptr);
    h.LoadScene("PlayScene", [entry](engine::World& w) {
      scenes::BuildPlaySceneWith(w, {entry, 1});
    });
    h.StepSeconds(1.5);  // dealt, laid out, faded in far enough
  }

  // The screen as the next frame draws it.
  engine::TexturePtr Shot() {
    const std::filesystem::path path = folder.path() / ("shot" + std::to_string(shots_++) + ".png");
    std::string failure = "not drawn";
    platform.sdl->RequestScreenshot(path.string(), [&](const std::string& why) { failure = why; });
    h.world().frames().RequestFrame();
    h.StepFrames(1);
    EXPECT_EQ(failure, "");
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return codec.Decode(bytes, path.filename().string());
  }

  // Pixels of the box around the point that differ plainly between the two shots.
  static int Changed(const engine::Texture& a, const engine::Texture& b, Vec2 at) {
    constexpr int HALF = 90, PLAIN = 40;
    int changed = 0;
    for (int y = std::max(0, int(at.y) - HALF); y < std::min(a.height, int(at.y) + HALF); ++y)
      for (int x = std::max(0, int(at.x) - HALF); x < std::min(a.width, int(at.x) + HALF); ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
        int most = 0;
        for (int c = 0; c < 3; ++c)
          most = std::max(most, std::abs(a.pixels[i + c] - b.pixels[i + c]));
        changed += most > PLAIN;
      }
    return changed;
  }

  SceneHarness h;
  testing_support::TempFolder folder;
  engine::SdlImageCodec codec;
  engine::Platform platform;
  int shots_ = 0;
};

TEST_P(WrongMoveCue, ShowsAroundTheMoveForAtLeastAThirdOfASecondAndLooksNothingLikePraise) {
  if (!platform.sdl) GTEST_SKIP() << "no accelerated SDL renderer on the offscreen driver here";
  const Case& c = GetParam();
  engine::Random::Seed(20270103);
  Open(c.id, c.level);
  ASSERT_FALSE(HasFatalFailure());
  const engine::TexturePtr rest = Shot();
  const Vec2 at = c.move(h);
  ASSERT_FALSE(HasFatalFailure());
  constexpr int PLAINLY = 12;  // pixels of the box
  const double start = h.time();
  while (h.time() - start < 0.3) {
    h.StepSeconds(0.05);
    // A shake jitters: one of two frames in a row may happen to stand near the rest pose.
    const int first = Changed(*rest, *Shot(), at);
    EXPECT_GT(std::max(first, Changed(*rest, *Shot(), at)), PLAINLY)
        << "at " << h.time() - start << " s";
  }
  h.world().ForEachObject([](GameObject& o) {
    if (const auto* burst = o.GetComponent<engine::ParticleBurst>())
      EXPECT_FALSE(burst->isPlaying()) << o.name << ": a right move's burst";
  });
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, WrongMoveCue, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(game::ActivityIDName(info.param.id));
                         });

}  // namespace

// Every playable activity, played end to end through real input on the simulated clock: the
// title page, the activity's tile, level 1, the whole level solved, the win dialog's stars, back
// to the menu, and the progress still there after a restart on the same data folder. A new
// activity is covered the day it joins the list (and fails here until it has a solver).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/backend/sdl_image_codec.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/menus/activity_level_panel.h"
#include "game/core/menus/levels_page.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/pick_star.h"
#include "game/core/play/stars_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/core/progress/data_manager.h"
#include "game/core/registry/activity_registry.h"
#include "platform/ad_network.h"
#include "platform/platform_services.h"
#include "scenes/puzzle/activity_menu_scene.h"
#include "scenes/puzzle/play_scene.h"
#include "scenes/scene_list.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_run.h"
#include "tests/support/game_services.h"
#include "tests/support/level_solvers.h"
#include "tests/support/menu_walk.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using namespace platform;
using testing_support::SceneHarness;

namespace {

using testing_support::GameRun;
using testing_support::StarsShown;

}  // namespace

namespace game {
// Names the activity in test output.
void PrintTo(const ActivityDescriptor& entry, std::ostream* out) {
  *out << ActivityIDName(entry.id);
}
}  // namespace game

namespace {

class EveryActivity : public ::testing::TestWithParam<game::ActivityDescriptor> {};

}  // namespace

TEST_P(EveryActivity, LevelOneWonThroughInputIsRecordedShownOnTheMenuAndSurvivesARestart) {
  const game::ActivityID id = GetParam().id;
  const testing_support::LevelSolver solve = testing_support::FindLevelSolver(id);
  ASSERT_NE(solve, nullptr) << game::ActivityIDName(id)
                            << " has no level play (tests/game/activities/<name>/level_play.cpp)";
  constexpr std::uint64_t kSeed = 20240611;
  testing_support::TempFolder folder;
  SdlImageCodec codec;
  int stars = 0;
  {
    GameRun run(folder.path(), codec, kSeed);
    run.OpenMenu();
    run.OpenLevelPages(id);
    run.Tap("Level0");
    run.WaitFor(scenes::kPlayScene);
    run.h.StepFrames(2);

    solve(run.h);
    ASSERT_FALSE(HasFatalFailure());
    game::WinDialogManager* opened = run.WinDialogOpened("the level was solved");
    ASSERT_NE(opened, nullptr);
    game::WinDialogManager& win = *opened;
    run.h.StepSeconds(3);  // the stars pop in, half a second apart, and grow
    stars = StarsShown(win);
    EXPECT_GE(stars, 1) << "a level solved in seconds earns stars";
    const auto* starBar = run.world().FindObjectOfType<game::StarsManager>();
    ASSERT_NE(starBar, nullptr);
    EXPECT_EQ(stars, starBar->GetNumStarsLeft()) << "the dialog shows the stars the bar kept";

    run.h.Tap(run.Named("MenuButton", &win.gameObject()));
    run.CloseAdIfShown();
    run.WaitFor(scenes::kActivityMenuScene);
    run.h.StepSeconds(2.5);  // the stars-added celebration

    const game::ActivityData& record = run.data().GetActivityData(id);
    ASSERT_EQ(record.levelsData.levelsData.size(), 1u);
    EXPECT_TRUE(record.levelsData.levelsData[0].played);
    EXPECT_EQ(record.levelsData.levelsData[0].starsCollected, stars);
    EXPECT_EQ(record.currentLevel, 1);
    EXPECT_EQ(record.starCollected, stars);
    EXPECT_EQ(run.data().GetTotalStars(), stars);
    EXPECT_EQ(run.Named("StarCount").GetComponent<Text>()->text, std::to_string(stars));
  }
  {
    GameRun restarted(folder.path(), codec, kSeed);
    const game::ActivityData& record = restarted.data().GetActivityData(id);
    ASSERT_EQ(record.levelsData.levelsData.size(), 1u);
    EXPECT_EQ(record.levelsData.levelsData[0].starsCollected, stars);
    EXPECT_EQ(record.currentLevel, 1);
    EXPECT_EQ(restarted.data().GetTotalStars(), stars);

    // What the child sees of it: the tile offers level 2, level 1 shows its stars, and level 2
    // is open as the one to play next.
    restarted.OpenMenu();
    GameObject& tile = restarted.Named(GameRun::TileName(id));
    EXPECT_EQ(restarted.Named("LevelText", &tile).GetComponent<Text>()->text, "2");
    EXPECT_EQ(restarted.Named("StarCount").GetComponent<Text>()->text, std::to_string(stars));
    restarted.OpenLevelPages(id);
    GameObject& first = restarted.Named("Level0");
    const Image* starsPicture = restarted.Named("Stars", &first).GetComponent<Image>();
    EXPECT_EQ(starsPicture->sprite,
              Resources::LoadSprite(std::string(game::LevelsPage::STARS_PICTURE) +
                                    std::to_string(stars)));
    GameObject& second = restarted.Named("Level1");
    EXPECT_NE(restarted.Shown("Marker", &second), nullptr);
    EXPECT_EQ(restarted.Shown("Lock", &second), nullptr);
    EXPECT_NE(restarted.Shown("Lock", &restarted.Named("Level2")), nullptr);
  }
}

TEST_P(EveryActivity, TheLastLevelIsPlayedThroughInputAndEndsTheActivitysRun) {
  const game::ActivityID id = GetParam().id;
  const testing_support::LevelSolver solve = testing_support::FindLevelSolver(id);
  ASSERT_NE(solve, nullptr) << game::ActivityIDName(id)
                            << " has no level play (tests/game/activities/<name>/level_play.cpp)";
  constexpr std::uint64_t kSeed = 20241224;
  testing_support::TempFolder folder;
  SdlImageCodec codec;
  GameRun run(folder.path(), codec, kSeed);
  // A child who has played every level but the last, each for three stars.
  game::ActivityData& record = run.data().GetActivityData(id);
  const int last = record.getNumLevels() - 1;
  ASSERT_GT(last, 0);
  // (The maze counts its levels from 1 in the record; the menu counts completed levels.)
  for (int level = 0; level < last; ++level) record.AdvanceLevel(3);
  ASSERT_EQ(record.levelsData.levelsData.size(), static_cast<std::size_t>(last));
  run.OpenMenu();
  run.OpenLevelPages(id);
  run.TapLevel(last);
  run.WaitFor(scenes::kPlayScene);
  run.h.StepFrames(2);

  solve(run.h);
  ASSERT_FALSE(HasFatalFailure());
  game::WinDialogManager* opened = run.WinDialogOpened("the last level was solved");
  ASSERT_NE(opened, nullptr);
  game::WinDialogManager& win = *opened;
  run.h.StepSeconds(3);
  const int stars = StarsShown(win);
  EXPECT_GE(stars, 1);
  run.h.Tap(run.Named("MenuButton", &win.gameObject()));
  run.CloseAdIfShown();
  run.WaitFor(scenes::kActivityMenuScene);
  EXPECT_EQ(record.levelsData.levelsData.size(), static_cast<std::size_t>(last + 1));
  EXPECT_EQ(record.levelsData.levelsData.back().starsCollected, stars);
  EXPECT_EQ(record.starCollected, 3 * last + stars);
}

// Next in the win dialog of level 1, with the visit's interstitial loaded, brings the card up
// over level 2, which waits under it: its timer stays full, no hint starts or moves, and the
// card closes by itself on time. The level's time starts when the child can see it.
TEST_P(EveryActivity, TheNextLevelWaitsUnderTheInterstitialUntilItClosesItself) {
  const game::ActivityID id = GetParam().id;
  const testing_support::LevelSolver solve = testing_support::FindLevelSolver(id);
  ASSERT_NE(solve, nullptr);
  constexpr std::uint64_t kSeed = 20240612;
  testing_support::TempFolder folder;
  SdlImageCodec codec;
  GameRun run(folder.path(), codec, kSeed);
  run.OpenMenu();
  run.OpenLevelPages(id);
  run.Tap("Level0");
  run.WaitFor(scenes::kPlayScene);
  run.h.StepFrames(2);
  solve(run.h);
  ASSERT_FALSE(HasFatalFailure());
  game::WinDialogManager& win = *run.world().FindObjectOfType<game::DialogManager>()->winDialog;
  ASSERT_TRUE(run.h.RunUntil([&] { return win.gameObject().activeInHierarchy(); }, 6));
  run.h.StepSeconds(3);

  run.h.Tap(run.Named("NextButton", &win.gameObject()));
  auto* network = run.world().Get<AdNetwork>();
  ASSERT_NE(network->showingInterstitial(), nullptr) << "the visit's interstitial after next";
  const double shownAt = run.h.time();
  const auto* starBar = run.world().FindObjectOfType<game::StarsManager>();
  const auto* hint = run.world().FindObjectOfType<game::HintManager>();
  ASSERT_TRUE(starBar && hint);
  const float atStart = starBar->fillImage->fillAmount();
  EXPECT_EQ(atStart, 1.0f);
  const bool hintAtStart = hint->IsPlaying();
  const Vec3 handAtStart = hint->handImage->transform().position();

  ASSERT_TRUE(run.h.RunUntil([&] { return network->showingInterstitial() == nullptr; }, 6));
  EXPECT_NEAR(run.h.time() - shownAt, ServiceSettings{}.adAutoCloseSeconds, 0.05);
  EXPECT_EQ(starBar->fillImage->fillAmount(), atStart) << "the timer when the card closes";
  EXPECT_EQ(hint->IsPlaying(), hintAtStart) << "no hint came due under the card";
  const Vec3 hand = hint->handImage->transform().position();
  EXPECT_EQ(hand.x, handAtStart.x);
  EXPECT_EQ(hand.y, handAtStart.y);
  EXPECT_EQ(hint->handImage->transform().localScale.x, 1.0f) << "no pulse under the card";
  run.h.StepSeconds(1);
  EXPECT_LT(starBar->fillImage->fillAmount(), atStart) << "the level's time runs once it is seen";
}

// Left alone on level 1 with its star bar standing, every activity settles into frames that wait
// (for its hint, or for nothing) instead of drawing on, so the window sleeps; only a hint hand
// on show, which a child must see move, keeps the frames coming. Paused, a level waits for
// nothing at all.
TEST_P(EveryActivity, LevelOneLeftAloneLetsTheWindowSleep) {
  const game::ActivityID id = GetParam().id;
  constexpr std::uint64_t kSeed = 20241225;
  testing_support::TempFolder folder;
  SdlImageCodec codec;
  GameRun run(folder.path(), codec, kSeed);
  run.OpenMenu();
  run.OpenLevelPages(id);
  run.Tap("Level0");
  run.WaitFor(scenes::kPlayScene);
  run.h.StepSeconds(1.5);  // the level is dealt and its timer started
  auto* starBar = run.world().FindObjectOfType<game::StarsManager>();
  ASSERT_NE(starBar, nullptr);
  starBar->Pause();
  auto wait = [&] { return run.world().frames().WaitFrom(run.h.time()); };
  auto hintShown = [&] {
    const auto* hint = run.world().FindObjectOfType<game::HintManager>();
    return hint && hint->IsPlaying();
  };
  EXPECT_TRUE(run.h.RunUntil(
      [&] {
        const std::optional<double> left = wait();
        return !left || *left > 0 || hintShown();
      },
      3))
      << "the level keeps drawing with nothing to show";
  run.Tap("PauseButton");
  run.h.StepSeconds(2);
  EXPECT_EQ(wait(), std::nullopt) << "the paused level";
}

INSTANTIATE_TEST_SUITE_P(Playable, EveryActivity,
                         ::testing::ValuesIn(game::PlayableActivities().begin(),
                                             game::PlayableActivities().end()),
                         [](const ::testing::TestParamInfo<game::ActivityDescriptor>& info) {
                           return std::string(game::ActivityIDName(info.param.id));
                         });

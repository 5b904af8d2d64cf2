// A child's whole path through the puzzle side, through real input on the simulated clock:
// title page, activity menu, two won levels of spot the difference, back to the menu, a star
// spent, and a restart of the game on the same data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/backend/sdl_image_codec.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/activities/spot_difference/diff_activity_data.h"
#include "game/activities/spot_difference/diff_activity_manager.h"
#include "game/activities/spot_difference/diff_canvas_manager.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/pause_dialog_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/core/progress/data_manager.h"
#include "game/core/sound/music_control.h"
#include "game/effects/bubbles_emitter.h"
#include "platform/platform_services.h"
#include "platform/review_service.h"
#include "scenes/puzzle/activity_menu_scene.h"
#include "scenes/scene_list.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_services.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using namespace platform;
using testing_support::SceneHarness;

namespace {

// One run of the game: what the program installs, with silent sound and no window.
struct GameRun {
  SceneHarness h;
  NullAudioBackend* audio = nullptr;
  GameRun(const std::filesystem::path& dataFolder, SdlImageCodec& imageCodec) {
    World& w = h.world();
    audio = &testing_support::InstallGameContent(w, dataFolder, imageCodec);
    InstallPlatformServices(w, ServiceSettings{}, dataFolder);
    scenes::RegisterAll(w);
    h.LoadScene(scenes::kFirstScene);
    h.StepFrames(1);
  }

  World& world() { return h.world(); }
  game::GameData& data() { return game::DataManager::Find(world())->data; }

  GameObject& Named(const std::string& name) {
    GameObject* found = world().Find(name);
    if (!found) throw std::runtime_error("no object named " + name);
    return *found;
  }
  static GameObject* Child(GameObject& root, const std::string& name) {
    for (const auto& c : root.children()) {
      if (c->name == name && c->activeInHierarchy()) return c.get();
      if (GameObject* deeper = Child(*c, name)) return deeper;
    }
    return nullptr;
  }
  bool InScene(const char* name) { return world().activeSceneName() == name; }
  void WaitFor(const char* scene) {
    ASSERT_TRUE(h.RunUntil([&] { return InScene(scene); }, 5)) << scene;
  }

  // Plays the shown level of spot the difference by tapping every difference, then waits
  // until the win dialog has shown its stars.
  game::WinDialogManager& WinShownLevel() {
    auto* panel = world().FindObjectOfType<game::DiffCanvasManager>();
    EXPECT_NE(panel, nullptr);
    for (const auto& spot : panel->activeManager()->leftDifferences) h.Tap(*spot);
    auto* dialogs = world().FindObjectOfType<game::DialogManager>();
    game::WinDialogManager& win = *dialogs->winDialog;
    EXPECT_TRUE(h.RunUntil([&] { return win.gameObject().activeInHierarchy(); }, 5));
    h.StepSeconds(2);  // the stars pop in
    return win;
  }
  // From the title page to level 0 of spot the difference, through the menus.
  void OpenFirstDiffLevel() {
    h.Tap(Named("PlayButton"));
    WaitFor("ActivityMenuScene");
    h.StepSeconds(2.5);  // the tiles roll in
    h.Tap(Named("Tile_DIFF"));
    h.StepSeconds(1);  // the level pages glide to the current page
    h.Tap(Named("Level0"));
    WaitFor("PlayScene");
    h.StepFrames(2);
  }
  // The interstitial of a visit may come up after a dialog's button: the child closes it.
  void CloseAdIfShown() {
    auto* ads = world().Get<AdNetwork>();
    if (ads && ads->showingInterstitial()) ads->PressClose();
    h.StepFrames(2);
  }
};

std::vector<std::string> EventsInFile(const std::filesystem::path& file) {
  std::vector<std::string> events;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const auto event = nlohmann::json::parse(line);
    std::string text = event.at("name").get<std::string>();
    if (event.contains("params"))
      for (const auto& [name, value] : event.at("params").items())
        text += " " + name + "=" + value.get<std::string>();
    events.push_back(text);
  }
  return events;
}

}  // namespace

TEST(GameRun, TitleToTwoWonLevelsAndBackSurvivesARestart) {
  testing_support::TempFolder folder;
  SdlImageCodec codec;
  {
    GameRun run(folder.path(), codec);
    run.h.Tap(run.Named("PlayButton"));
    run.WaitFor("ActivityMenuScene");
    run.h.StepSeconds(2.5);  // the tiles roll in

    run.h.Tap(run.Named("Tile_DIFF"));
    EXPECT_EQ(run.data().activeActivityID, game::ActivityID::DIFF);
    run.h.StepSeconds(1);  // the level pages glide to the current page
    run.h.Tap(run.Named("Level0"));
    run.WaitFor("PlayScene");
    run.h.StepFrames(2);

    // Level 1 won: next, past the visit's interstitial, straight into level 2.
    game::WinDialogManager& first = run.WinShownLevel();
    run.h.Tap(first.nextButton->gameObject());
    run.CloseAdIfShown();
    EXPECT_EQ(run.data().RecordOf<game::DiffActivityData>(game::ActivityID::DIFF).currentLevel, 1);

    // Level 2 won: back to the menu, which records it.
    game::WinDialogManager& second = run.WinShownLevel();
    GameObject* menuButton = GameRun::Child(second.gameObject(), "MenuButton");
    ASSERT_NE(menuButton, nullptr);
    run.h.Tap(*menuButton);
    run.CloseAdIfShown();
    run.WaitFor("ActivityMenuScene");
    run.h.StepSeconds(2.5);  // the stars-added celebration

    const game::DiffActivityData& diff =
        run.data().RecordOf<game::DiffActivityData>(game::ActivityID::DIFF);
    EXPECT_EQ(diff.currentLevel, 2);
    ASSERT_EQ(diff.levelsData.levelsData.size(), 2u);
    const int earned = diff.starCollected;
    EXPECT_GT(earned, 0);
    EXPECT_FALSE(run.data().isActiveActivityGainedStars);
    EXPECT_EQ(run.Named("StarCount").GetComponent<Text>()->text, std::to_string(earned));

    // A star spent on the counter starts a stream of bubbles.
    run.h.Tap(run.Named("StarCounter"));
    run.h.StepSeconds(1);
    EXPECT_EQ(run.data().GetTotalStars(), earned - 1);
    auto* bubbles = run.world().FindObjectOfType<game::BubblesEmitter>();
    ASSERT_NE(bubbles, nullptr);
    EXPECT_FALSE(bubbles->Bubbles().empty());
  }
  {
    GameRun restarted(folder.path(), codec);
    const game::DiffActivityData& diff =
        restarted.data().RecordOf<game::DiffActivityData>(game::ActivityID::DIFF);
    EXPECT_EQ(diff.currentLevel, 2);
    EXPECT_EQ(diff.levelsData.levelsData.size(), 2u);
    EXPECT_EQ(restarted.data().activeActivityID, game::ActivityID::EMPTY);
  }
  // The whole run's analytics, in order. The second review is still being shown by the store
  // when the child leaves the play scene; it belongs to the run, so it finishes on the menu.
  // The visit's one interstitial was used after the first next, so the menu button shows none.
  EXPECT_EQ(EventsInFile(folder.path() / kAnalyticsEventsFile),
            (std::vector<std::string>{"flow id=play_clicked", "flow id=DIFF",
                                      "PlayReviewRequestSucceeded", "DIFF_1", "interstetial_shown",
                                      "win_dialog id=next_clicked", "PlayReviewLaunchSucceeded",
                                      "PlayReviewRequestSucceeded", "pause_dialog id=menu_clicked",
                                      "PlayReviewLaunchSucceeded", "star_count_clicked"}));
}

TEST(GameRun, TheBackKeyPausesALevelOnlyWhenNoDialogIsOpen) {
  testing_support::TempFolder folder;
  SdlImageCodec codec;
  GameRun run(folder.path(), codec);
  run.OpenFirstDiffLevel();

  auto pressBack = [&] {
    run.h.input().Key(KeyCode::Escape, true);
    run.h.StepFrames(1);
    run.h.input().Key(KeyCode::Escape, false);
    run.h.StepFrames(1);
  };
  auto* dialogs = run.world().FindObjectOfType<game::DialogManager>();
  ASSERT_NE(dialogs, nullptr);
  pressBack();
  EXPECT_TRUE(dialogs->pauseDialog->IsShown());
  pressBack();  // refused: a dialog is open
  EXPECT_TRUE(dialogs->pauseDialog->IsShown());
  GameObject* play = GameRun::Child(dialogs->pauseDialog->gameObject(), "PlayButton");
  ASSERT_NE(play, nullptr);
  run.h.Tap(*play);
  EXPECT_FALSE(dialogs->pauseDialog->IsShown());
  EXPECT_TRUE(dialogs->NoOpenDialog());
}

TEST(GameRun, AMenuOpenedFirstShowsTheStoredProgress) {
  // The menu's tiles read the record when they start: the progress owner, a kept object, must
  // have loaded it by then even when the menu is the first scene of the run.
  testing_support::TempFolder folder;
  SdlImageCodec codec;
  {
    GameRun first(folder.path(), codec);
    first.data().RecordOf<game::DiffActivityData>(game::ActivityID::DIFF).AdvanceLevel(3);
    first.data().RecordOf<game::DiffActivityData>(game::ActivityID::DIFF).AdvanceLevel(2);
    first.h.StepFrames(1);
  }
  SceneHarness h;
  testing_support::InstallGameContent(h.world(), folder.path(), codec);
  scenes::RegisterAll(h.world());
  h.LoadScene(scenes::kActivityMenuScene);
  h.StepFrames(1);
  GameObject* tile = h.world().Find("Tile_DIFF");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(GameRun::Child(*tile, "LevelText")->GetComponent<Text>()->text, "3");
}

// A parent who turned the music off finds it off on the next run, and on again after turning it
// back on; the progress record knows nothing of it.
TEST(GameRun, TheMusicToggleIsRememberedBetweenRuns) {
  testing_support::TempFolder folder;
  SdlImageCodec codec;
  auto musicPlays = [](GameRun& run) {
    run.h.StepFrames(1);
    const GameObject* music = run.world().FindWithTag(game::MusicControl::MUSIC_TAG);
    return music && music->GetComponent<AudioSource>()->isPlaying();
  };
  auto toggle = [](GameRun& run) { return run.Named("MusicToggle").GetComponent<Toggle>(); };
  {
    GameRun first(folder.path(), codec);
    EXPECT_TRUE(musicPlays(first));
    first.h.Tap(toggle(first)->gameObject());
    EXPECT_FALSE(musicPlays(first));
  }
  {
    GameRun second(folder.path(), codec);
    EXPECT_FALSE(musicPlays(second));
    EXPECT_FALSE(toggle(second)->isOn());
    second.h.Tap(toggle(second)->gameObject());
    EXPECT_TRUE(musicPlays(second));
  }
  GameRun third(folder.path(), codec);
  EXPECT_TRUE(musicPlays(third));
  EXPECT_TRUE(toggle(third)->isOn());
  EXPECT_EQ(testing_support::ReadFile(folder.path() / "settings.json").find("musicOn"),
            std::string::npos);
}

// The play scene plays through the run's one sound player and asks the run's one review
// manager, so what a win starts is not cut off when the child leaves for the menu.
TEST(GameRun, WhatAWinStartsOutlivesThePlayScene) {
  testing_support::TempFolder folder;
  SdlImageCodec codec;
  GameRun run(folder.path(), codec);
  run.OpenFirstDiffLevel();
  for (const char* tag : {"SoundsPlayer", "AppReviewManager", "DataManager"})
    EXPECT_EQ(run.world().FindGameObjectsWithTag(tag).size(), 1u) << tag;

  // The last difference found: the win effect now, the voice a second later. The child pauses
  // at once and leaves by the menu button before the voice.
  auto* panel = run.world().FindObjectOfType<game::DiffCanvasManager>();
  ASSERT_NE(panel, nullptr);
  for (const auto& spot : panel->activeManager()->leftDifferences) run.h.Tap(*spot);
  const double won = run.h.time();
  auto* dialogs = run.world().FindObjectOfType<game::DialogManager>();
  ASSERT_NE(dialogs, nullptr);
  dialogs->ShowPauseDialog();
  run.h.StepFrames(1);
  GameObject* menuButton = GameRun::Child(dialogs->pauseDialog->gameObject(), "MenuButton");
  ASSERT_NE(menuButton, nullptr);
  run.h.Tap(*menuButton);
  run.CloseAdIfShown();
  run.WaitFor("ActivityMenuScene");
  ASSERT_LT(run.h.time() - won, 1.0) << "the child left before the voice";
  run.h.StepSeconds(1);
  EXPECT_EQ(run.audio->Count(NullAudioBackend::Kind::OneShot, "win_voice"), 1);

  // The level played again and won, with a store slow to answer: the review asked for when the
  // stars have shown is still waiting when the child leaves by the win dialog's menu button.
  run.h.Tap(run.Named("Tile_DIFF"));
  run.h.StepSeconds(1);
  run.h.Tap(run.Named("Level0"));
  run.WaitFor("PlayScene");
  run.h.StepFrames(2);
  run.world().Get<ReviewService>()->SetDelaySeconds(3);
  game::WinDialogManager& win = run.WinShownLevel();
  GameObject* winMenu = GameRun::Child(win.gameObject(), "MenuButton");
  ASSERT_NE(winMenu, nullptr);
  run.h.Tap(*winMenu);
  run.CloseAdIfShown();
  run.WaitFor("ActivityMenuScene");
  run.h.StepSeconds(7);  // the store answers the request, then shows its prompt
  std::vector<std::string> events = EventsInFile(folder.path() / kAnalyticsEventsFile);
  const auto left = std::find(events.rbegin(), events.rend(), "pause_dialog id=menu_clicked");
  ASSERT_NE(left, events.rend());
  EXPECT_EQ(std::vector<std::string>(left.base(), events.end()),
            (std::vector<std::string>{"PlayReviewRequestSucceeded", "PlayReviewLaunchSucceeded"}))
      << "the review finishes on the menu";
}

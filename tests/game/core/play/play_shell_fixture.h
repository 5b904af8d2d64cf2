#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/null_audio_backend.h"
#include "engine/backend/sdl_image_codec.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/activities/kit/activity_manager.h"
#include "game/activities/kit/panel_root.h"
#include "game/core/play/activity_contract.h"
#include "game/core/play/activity_life_cycle.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/play_manager.h"
#include "game/core/play/single_dialog_manager.h"
#include "game/core/play/stars_manager.h"
#include "game/core/progress/data_manager.h"
#include "game/core/registry/activity_registry.h"
#include "game/core/sound/sounds_player.h"
#include "platform/ad_network.h"
#include "platform/analytics_client.h"
#include "platform/review_service.h"
#include "scenes/puzzle/play_scene.h"
#include "scenes/puzzle/play_shell.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_services.h"
#include "tests/support/scene_harness.h"

namespace play_test {

/// A stand-in activity that follows the contract: building a level only writes down its
/// number. Its win actions wrap the contract's own and count the calls, as an activity with
/// extras of its own would.
class FakeActivity : public game::ActivityManager {
 public:
  static constexpr game::ActivityID ID = game::ActivityID::MEMORY;

  FakeActivity() : ActivityManager(ID) {}

  std::vector<int> builtLevels;
  int pauses = 0, resumes = 0, resets = 0, nextLevels = 0, replays = 0, adsClosed = 0;
  /// Every level built shows its first move at once, as the cube's first level does.
  bool showsFirstMove = false;
  static constexpr engine::Vec2 FIRST_MOVE_FROM{0, 0}, FIRST_MOVE_TO{200, 0};

  void BuildLevel() override {
    builtLevels.push_back(Level());
    if (game::HintManager* hint = contract.hintManager(); hint && showsFirstMove)
      hint->PlayMoveHint(FIRST_MOVE_FROM, FIRST_MOVE_TO, 1);
  }
  void Reset() override {
    ++resets;
    ActivityManager::Reset();
  }
  /// The last right move: the win sound, then the show-win step.
  void Win(float delay) {
    if (game::SoundsPlayer* sounds = game::SoundsPlayer::Find(world())) sounds->PlayWinSound();
    contract.ShowWin(delay, {[this] {
                               ++nextLevels;
                               contract.NextLevel();
                             },
                             [this] {
                               ++replays;
                               contract.Replay();
                             },
                             [this] {
                               ++adsClosed;
                               contract.AdClosed();
                             }});
  }

  /// Its panel: an empty one, as the play scene builds every panel.
  static engine::GameObject& BuildPanel(const game::PanelContext& context) {
    return game::BuildPanelRoot<FakeActivity>(context, "MemoryPanel").gameObject();
  }

 protected:
  void OnPause() override { ++pauses; }
  void OnResume() override { ++resumes; }
};

/// A run of the game reaching the play scene the way the menus do: the record owner is made in
/// the activity menu and kept; the menu picks the activity and its level; the play scene holds
/// the shell and one panel with the fake activity. Platform stand-ins record what happens.
class PlayShellTest : public ::testing::Test {
 protected:
  static constexpr game::ActivityID ID = FakeActivity::ID;

  PlayShellTest() {
    engine::World& w = h.world();
    const testing_support::PlatformStandIns platform = testing_support::InstallPlatformStandIns(w);
    analytics = platform.analytics;
    network = platform.network;
    review = platform.review;
    // The world owns its codec, as the program's does.
    const engine::ImageCodec& codec =
        w.Add<engine::ImageCodec>(std::make_unique<engine::SdlImageCodec>());
    audio = &testing_support::InstallGameContent(w, folder.path(), codec);
    w.RegisterScene(game::SingleDialogManager::MENU_SCENE,
                    [](engine::World& world) { game::DataManager::CreateObject(world); });
    h.LoadScene(game::SingleDialogManager::MENU_SCENE);
    h.StepFrames(1);
  }

  game::GameData& data() { return game::DataManager::Find(h.world())->data; }
  game::ActivityData& record() { return data().GetActivityData(ID); }

  /// Picks the activity and its level as the menus do, with the ads on or off.
  void PickActivity(game::ActivityID id, int level, bool adsOn) {
    network->SetAdsOff(!adsOn);
    data().activeActivityID = id;
    data().GetActivityData(id).currentLevel = level;
  }

  /// Loads the play scene as the game builds it, with one activity panel made by `build`.
  /// `built` is handed the panel each time the scene is built.
  void LoadPanelScene(game::ActivityID id, game::PanelBuilder build,
                      std::function<void(engine::GameObject&)> built) {
    h.LoadScene("PlayScene", [this, id, build, built](engine::World& w) {
      const game::ActivityDescriptor entry{.id = id, .buildPanel = build};
      shell = scenes::BuildPlaySceneWith(w, {&entry, 1});
      built(*shell.playManager->_activities.front()._canvas);
    });
  }

  /// Picks the activity and level as the menus do and opens the play scene with the stand-in
  /// activity's panel.
  void OpenPlayScene(int level, bool adsOn = true) {
    PickActivity(ID, level, adsOn);
    LoadPanelScene(ID, &FakeActivity::BuildPanel, [this](engine::GameObject& panel) {
      activity = panel.GetComponent<FakeActivity>();
    });
    // The panel is shown when the PlayManager starts; the activity starts in a frame after.
    ASSERT_TRUE(h.RunUntil([&] { return !activity->builtLevels.empty(); }, 0.2));
  }

  /// Steps frame by frame until the condition holds (at most maxSeconds); the time it first
  /// held, or -1.
  double TimeWhen(const std::function<bool()>& condition, double maxSeconds) {
    return h.RunUntil(condition, maxSeconds) ? h.time() : -1;
  }
  std::vector<std::string> Events() const { return analytics->Lines(); }
  /// Times at which the clip started, as one-shots.
  std::vector<double> OneShotTimes(const std::string& clip) const {
    std::vector<double> times;
    for (const auto& e : audio->events())
      if (e.clip == clip && e.kind == engine::NullAudioBackend::Kind::OneShot)
        times.push_back(e.time);
    return times;
  }

  testing_support::TempFolder folder;
  testing_support::SceneHarness h;
  platform::AnalyticsRecorder* analytics = nullptr;
  platform::AdNetwork* network = nullptr;
  platform::ReviewService* review = nullptr;
  engine::NullAudioBackend* audio = nullptr;
  scenes::PlayShell shell;
  FakeActivity* activity = nullptr;
};

}  // namespace play_test

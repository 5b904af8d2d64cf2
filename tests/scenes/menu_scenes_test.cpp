#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/scene_fade.h"
#include "engine/ui/toggle.h"
#include "game/core/menus/back_button_handler.h"
#include "game/core/parent_gate/parent_gate.h"
#include "game/core/sound/music_control.h"
#include "game/core/sound/sounds_player.h"
#include "platform/store_link.h"
#include "tests/game/core/menus/menus_fixture.h"

using menus_test::MenuTest;

namespace {

class MenuScenesTest : public MenuTest {
 protected:
  // The cast lets EXPECT_EQ compare the count with a plain 1 without mixing signed and unsigned.
  int Tagged(const char* tag) {
    return static_cast<int>(h.world().FindGameObjectsWithTag(tag).size());
  }
  /// Game time from now until the scene is the active one, or -1.
  double SecondsUntilScene(const char* scene) {
    const double start = h.time();
    // The -1 lies far outside the tolerance around either expected fade, 1/3 or 0.1, so a scene
    // that never comes fails the caller's EXPECT_NEAR with no check of its own.
    return h.RunUntil([&] { return h.world().activeSceneName() == scene; }, 2) ? h.time() - start
                                                                               : -1;
  }
};

}  // namespace

TEST_F(MenuScenesTest, ThePlayButtonFadesToTheActivityMenuAndKeepsTheScreenAwake) {
  EXPECT_TRUE(h.world().Get<engine::Screen>()->neverSleep);
  engine::GameObject* play = h.world().Find("PlayButton");
  ASSERT_NE(play, nullptr);
  h.Tap(*play);
  const double seconds = SecondsUntilScene(scenes::kActivityMenuScene);
  // Black at speed 3: a third of a second to cover the screen, then the menu loads.
  EXPECT_NEAR(seconds, 1.0 / 3, 2 * testing_support::SceneHarness::kFrame);
  EXPECT_EQ(OneShots("click_heavy"), 1);
  // The whole list is compared, so a repeated or additional event fails as well as a missing one.
  EXPECT_EQ(Events(), std::vector<std::string>{"flow/play_clicked"});
  EXPECT_TRUE(engine::SceneFade::IsFading(h.world())) << "the black lifts over the new scene";
}

TEST_F(MenuScenesTest, TheKeptObjectsStayOnePerTagAcrossTheMenus) {
  engine::GameObject* music = h.world().FindWithTag(game::MusicControl::MUSIC_TAG);
  ASSERT_NE(music, nullptr);
  h.StepFrames(1);
  EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->isPlaying());
  game::SoundsPlayer* sounds = game::SoundsPlayer::Find(h.world());

  OpenMenu();
  h.LoadScene(scenes::kFirstPageScene);
  h.StepFrames(1);
  OpenMenu();
  for (const char* tag : {"DataManager", game::SoundsPlayer::TAG, game::MusicControl::MUSIC_TAG})
    EXPECT_EQ(Tagged(tag), 1) << tag;
  EXPECT_EQ(h.world().FindWithTag(game::MusicControl::MUSIC_TAG), music);
  EXPECT_EQ(game::SoundsPlayer::Find(h.world()), sounds);
  EXPECT_EQ(audio->Count(engine::NullAudioBackend::Kind::Play, "garden_loop"), 1)
      << "the music never restarts";

  // The scene's own players are the kept one, so its clicks still sound.
  h.StepSeconds(game::TopCanvasManager::ROLL_IN_SECONDS);
  h.Tap(menu.starCounter->gameObject());
  EXPECT_EQ(OneShots("click_heavy"), 1);
}

TEST_F(MenuScenesTest, ABackButtonFadesQuicklyToItsScene) {
  OpenMenu();
  // The handler sits on a bare object and is called directly, so this covers the fade and the
  // scene change but no tap.
  auto& back = h.world().CreateObject("Back").AddComponent<game::BackButtonHandler>();
  back.OnBackClicked(scenes::kFirstPageScene);
  EXPECT_NEAR(SecondsUntilScene(scenes::kFirstPageScene), 0.1,
              2 * testing_support::SceneHarness::kFrame);
}

TEST_F(MenuScenesTest, TheMusicTogglePausesTheMusicAndShowsItOnTheNextVisit) {
  h.StepFrames(1);
  engine::GameObject* music = h.world().FindWithTag(game::MusicControl::MUSIC_TAG);
  ASSERT_NE(music, nullptr);
  auto* toggle = h.world().Find("MusicToggle")->GetComponent<engine::Toggle>();
  EXPECT_TRUE(toggle->isOn());

  h.Tap(toggle->gameObject());
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(music->GetComponent<engine::AudioSource>()->isPlaying());

  OpenMenu();
  h.LoadScene(scenes::kFirstPageScene);
  h.StepFrames(1);
  // The toggle belongs to the page and must be looked up again after the load, while the music
  // object is kept and its earlier pointer still serves.
  toggle = h.world().Find("MusicToggle")->GetComponent<engine::Toggle>();
  EXPECT_FALSE(toggle->isOn()) << "the page shows the paused music as paused";
  h.Tap(toggle->gameObject());
  EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(MenuScenesTest, TheRateButtonOpensTheStorePageThroughTheParentsGate) {
  auto& launcher = static_cast<platform::RecordingUrlLauncher&>(
      h.world().Add<platform::UrlLauncher>(std::make_unique<platform::RecordingUrlLauncher>()));
  h.Tap(*h.world().Find("RateButton"));
  EXPECT_TRUE(launcher.opened.empty()) << "a tap alone never leaves the game";
  engine::GameObject* hold = h.world().Find("HoldButton");
  ASSERT_NE(hold, nullptr) << "the gate is open";
  h.PointerDown(h.ScreenPointOf(*hold));
  h.StepSeconds(game::ParentGate::HOLD_SECONDS + testing_support::SceneHarness::kFrame);
  h.PointerUp(h.ScreenPointOf(*hold));
  ASSERT_EQ(launcher.opened.size(), 1u);
  EXPECT_EQ(launcher.opened[0].rfind("market://details?id=", 0), 0u) << launcher.opened[0];
  EXPECT_EQ(Events(), std::vector<std::string>{"RateUsClicked"});
}

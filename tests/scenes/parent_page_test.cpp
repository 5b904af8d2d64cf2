// The grown-ups' page behind the parent's gate, played through real input on the simulated
// clock, in the whole game on a data folder that outlives a run: what is chosen there holds
// after a restart, and starting over leaves a fresh record with the old one kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/backend/sdl_image_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/io/atomic_file.h"
#include "engine/io/regular_file.h"
#include "engine/io/settings_store.h"
#include "engine/ui/text.h"
#include "game/activities/spot_difference/diff_activity_manager.h"
#include "game/activities/spot_difference/diff_canvas_manager.h"
#include "game/core/menus/key_focus.h"
#include "game/core/parent_gate/parent_gate.h"
#include "game/core/parent_page/parent_page.h"
#include "game/core/parent_page/volume_slider.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/core/progress/data_manager.h"
#include "game/core/registry/activity_registry.h"
#include "platform/ad_network.h"
#include "platform/platform_services.h"
#include "platform/service_settings.h"
#include "scenes/puzzle/play_scene.h"
#include "scenes/scene_list.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_services.h"
#include "tests/support/layout_audit.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using namespace platform;
using testing_support::SceneHarness;

namespace {

constexpr const char* RECORD_KEY = "jsonDatav15";

// Every component of the type, on shown and hidden objects alike.
template <class T>
std::vector<T*> AllOf(const World& world) {
  std::vector<T*> all;
  world.ForEachObject([&](GameObject& o) {
    for (T* c : o.GetComponents<T>()) all.push_back(c);
  });
  return all;
}
template <class T>
T& TheOne(const World& world) {
  const std::vector<T*> all = AllOf<T>(world);
  if (all.empty()) throw std::runtime_error("none in the scene");
  return *all.front();
}

// One run of the game on the data folder, as the program starts it, with silent sound.
struct GameRun {
  SceneHarness h;
  NullAudioBackend* audio = nullptr;

  GameRun(const std::filesystem::path& folder, SdlImageCodec& codec,
          InputMode mode = InputMode::Desktop)
      : h(mode) {
    World& w = h.world();
    audio = &testing_support::InstallGameContent(w, folder, codec);
    InstallPlatformServices(w, ServiceSettings{}, folder);
    scenes::RegisterAll(w);
    h.LoadScene(scenes::kFirstScene);
    h.StepFrames(1);
  }

  World& world() { return h.world(); }
  game::GameData& data() { return game::DataManager::Find(world())->data; }
  SettingsStore& store() { return *world().Get<SettingsStore>(); }
  game::ParentPage& page() { return TheOne<game::ParentPage>(world()); }
  game::ParentGate& gate() { return TheOne<game::ParentGate>(world()); }

  GameObject& Named(const std::string& name) {
    GameObject* found = world().Find(name);
    if (!found) throw std::runtime_error("nothing named " + name + " on show");
    return *found;
  }
  bool Shown(const std::string& name) { return world().Find(name) != nullptr; }

  void HoldGate(double seconds) {
    const Vec2 button = h.ScreenPointOf(Named("HoldButton"));
    h.PointerDown(button);
    h.StepSeconds(seconds - SceneHarness::kFrame);
    h.PointerUp(button);
  }
  // From the title page through the gate, as a grown-up goes.
  void OpenPage() {
    h.Tap(Named("GrownUpsButton"));
    HoldGate(game::ParentGate::HOLD_SECONDS + 0.1);
    ASSERT_TRUE(page().IsOpen());
  }
  // A press on the slider's track at the share of its width from its left end.
  void SetSlider(const char* name, float share) {
    const Rect track = testing_support::ScreenRectOf(world(), Named(name));
    h.TapAt({track.x + share * track.width, track.y + track.height / 2});
  }
  void Key(KeyCode key) {
    h.input().Key(key, true);
    h.StepFrames(1);
    h.input().Key(key, false);
    h.StepFrames(1);
  }
  std::string Progress(game::ActivityID id) {
    const std::string cell = "Show_" + std::string(game::ActivityIDName(id));
    return Named(cell).transform().Find("Progress")->gameObject().GetComponent<Text>()->text;
  }
  float LastOneShotVolume() {
    for (auto e = audio->events().rbegin(); e != audio->events().rend(); ++e)
      if (e->kind == NullAudioBackend::Kind::OneShot) return e->volume;
    return -1;
  }
};

class ParentPageTest : public ::testing::Test {
 protected:
  ParentPageTest() { Restart(); }
  // A new game over the same data folder: the old one quits first, as a program does.
  void Restart() {
    run.reset();
    run = std::make_unique<GameRun>(folder.path(), codec);
  }
  GameRun& r() { return *run; }

  testing_support::TempFolder folder;
  SdlImageCodec codec;
  std::unique_ptr<GameRun> run;
};

}  // namespace

TEST_F(ParentPageTest, OnlyAFullHoldOfTheGateOpensThePage) {
  r().h.Tap(r().Named("GrownUpsButton"));
  ASSERT_TRUE(r().gate().IsOpen());
  for (int i = 0; i < 10; ++i) r().h.Tap(r().Named("HoldButton"));
  r().HoldGate(game::ParentGate::HOLD_SECONDS - 0.2);
  EXPECT_FALSE(r().page().IsOpen()) << "taps and a short hold never open it";
  r().HoldGate(game::ParentGate::HOLD_SECONDS + 0.1);
  EXPECT_TRUE(r().page().IsOpen());
  EXPECT_FALSE(r().gate().IsOpen());
  r().h.Tap(r().Named("PageCloseButton"));
  EXPECT_FALSE(r().page().IsOpen());
  EXPECT_TRUE(r().Shown("PlayButton")) << "back on the title page";
}

TEST_F(ParentPageTest, AFingerPlaysThePageAsAMouseDoes) {
  run.reset();
  run = std::make_unique<GameRun>(folder.path(), codec, InputMode::Touch);
  r().OpenPage();
  const Rect track = testing_support::ScreenRectOf(r().world(), r().Named("MusicVolume"));
  const float y = track.y + track.height / 2;
  r().h.Drag({track.x + track.width * 0.9f, y}, {track.x + track.width * 0.2f, y});
  EXPECT_EQ(r().page().settings().musicVolume, 20);
  r().h.Tap(r().Named("AdsSwitch"));
  EXPECT_FALSE(r().page().settings().adsOn);
  r().h.Tap(r().Named("Show_MEMMORY"));
  EXPECT_FALSE(r().page().settings().Shows(game::ActivityID::MEMORY));
  r().h.Tap(r().Named("PageCloseButton"));
  EXPECT_FALSE(r().page().IsOpen());
}

TEST_F(ParentPageTest, VolumesReachEverySourceBesideTheRecordAndHoldAfterARestart) {
  r().h.StepFrames(2);
  const std::string recordBefore = r().store().GetString(RECORD_KEY);
  r().OpenPage();
  r().SetSlider("MusicVolume", 0.4f);
  // A finger drags the knob down to 30 %.
  const Rect track = testing_support::ScreenRectOf(r().world(), r().Named("EffectsVolume"));
  r().h.Drag(r().h.ScreenPointOf(r().Named("EffectsVolume").transform().Find("Knob")->gameObject()),
             {track.x + 0.3f * track.width, track.y + track.height / 2});
  r().h.StepFrames(2);
  EXPECT_EQ(r().store().GetString("parent.musicVolume"), "40");
  EXPECT_EQ(r().store().GetString("parent.effectsVolume"), "30");
  EXPECT_EQ(r().store().GetString(RECORD_KEY), recordBefore) << "the record is not touched";

  // The music toggle keeps working, at the chosen volume.
  r().h.Tap(r().Named("PageCloseButton"));
  auto* music = r().Named("BGMusic").GetComponent<AudioSource>();
  r().h.Tap(r().Named("MusicToggle"));
  EXPECT_FALSE(music->isPlaying());
  r().h.Tap(r().Named("MusicToggle"));
  EXPECT_TRUE(music->isPlaying());
  const auto& events = r().audio->events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, NullAudioBackend::Kind::UnPause);
  EXPECT_NEAR(events.back().volume, music->volume * 0.4f, 1e-4f);

  // Every other source of every scene is an effect: the sound player's, each activity's own,
  // the dialogs', the drawing section's.
  const AudioClipPtr clip = AudioSystem::LoadClip("Sounds/gain");
  ASSERT_NE(clip, nullptr);
  int effects = 0, musics = 0;
  auto checkSources = [&](const std::string& where) {
    for (AudioSource* source : AllOf<AudioSource>(r().world())) {
      SCOPED_TRACE(where + ", " + source->gameObject().name);
      const float channel = source->channel == AudioChannel::Music ? 0.4f : 0.3f;
      (source->channel == AudioChannel::Music ? musics : effects) += 1;
      if (!source->IsActiveAndEnabled()) continue;
      source->PlayOneShot(clip);
      EXPECT_NEAR(r().LastOneShotVolume(), source->volume * channel, 1e-4f);
    }
  };
  checkSources("the title page");
  for (const game::ActivityDescriptor& entry : game::PlayableActivities()) {
    r().data().activeActivityID = entry.id;
    r().h.LoadScene(scenes::kPlayScene);
    r().h.StepFrames(2);
    checkSources(std::string(game::ActivityIDName(entry.id)));
  }
  r().h.LoadScene("Game");
  r().h.StepFrames(3);
  checkSources("the drawing screen");
  EXPECT_GT(effects, static_cast<int>(game::PlayableActivities().size()));
  EXPECT_GE(musics, 2) << "the title page's music and the drawing section's";

  Restart();
  r().OpenPage();
  EXPECT_EQ(r().page().musicSlider->value(), 40);
  EXPECT_EQ(r().page().effectsSlider->value(), 30);
  r().h.Tap(r().Named("PageCloseButton"));
  r().h.Tap(r().Named("PlayButton"));  // the heavy click of the sound player
  EXPECT_NEAR(r().LastOneShotVolume(), 0.3f, 1e-4f);
}

TEST_F(ParentPageTest, RelaxedModeHidesTheClockAndAWinKeepsThreeStars) {
  for (const bool relaxed : {false, true}) {
    SCOPED_TRACE(relaxed ? "relaxed" : "against the clock");
    if (relaxed) {
      r().OpenPage();
      r().h.Tap(r().Named("RelaxedSwitch"));
      EXPECT_EQ(r().store().GetString("parent.relaxedMode"), "true");
      Restart();  // the choice holds in the next game
    }
    r().h.Tap(r().Named("PlayButton"));
    ASSERT_TRUE(r().h.RunUntil([&] { return r().Shown("Tile_DIFF"); }, 3));
    r().h.StepSeconds(2.5);
    r().h.Tap(r().Named("Tile_DIFF"));
    r().h.StepSeconds(1);
    r().h.Tap(r().Named("Level0"));
    ASSERT_TRUE(r().h.RunUntil([&] { return r().Shown("StarBar") || r().Shown("PlayShell"); }, 3));
    r().h.StepFrames(2);
    EXPECT_EQ(r().Shown("StarBar"), !relaxed);
    r().h.StepSeconds(60);  // past the first star's mark of level 1's 200 seconds
    auto* panel = r().world().FindObjectOfType<game::DiffCanvasManager>();
    ASSERT_NE(panel, nullptr);
    for (const auto& spot : panel->activeManager()->leftDifferences) r().h.Tap(*spot);
    game::WinDialogManager& win = *r().world().FindObjectOfType<game::DialogManager>()->winDialog;
    ASSERT_TRUE(r().h.RunUntil([&] { return win.gameObject().activeInHierarchy(); }, 5));
    r().h.StepSeconds(2.5);
    r().h.Tap(r().Named("MenuButton"));
    r().h.StepFrames(2);
    const auto& levels = r().data().GetActivityData(game::ActivityID::DIFF).levelsData.levelsData;
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].starsCollected, relaxed ? 3 : 2);
    const std::string record = r().store().GetString(RECORD_KEY);
    EXPECT_EQ(record.find("elax"), std::string::npos) << "the record's form is unchanged";
    r().data().GetActivityData(game::ActivityID::DIFF).levelsData.levelsData.clear();
    r().h.LoadScene(scenes::kFirstScene);
    r().h.StepFrames(2);
  }
}

TEST_F(ParentPageTest, TheMenuShowsTheChosenActivitiesAndAdsStayOffAfterARestart) {
  r().OpenPage();
  // Hiding every one leaves the last: a menu with nothing on it would leave a child stuck.
  const auto all = game::PlayableActivities();
  for (const game::ActivityDescriptor& entry : all)
    r().h.Tap(r().Named("Show_" + std::string(game::ActivityIDName(entry.id))));
  const game::ActivityID last = all.back().id;
  EXPECT_EQ(r().page().settings().hiddenActivities.size(), all.size() - 1);
  EXPECT_TRUE(r().page().settings().Shows(last));
  r().h.Tap(r().Named("Show_SHADOW"));  // and back on
  r().h.Tap(r().Named("AdsSwitch"));
  EXPECT_TRUE(r().world().Get<AdNetwork>()->adsOff());

  Restart();
  EXPECT_TRUE(r().world().Get<AdNetwork>()->adsOff());
  r().h.Tap(r().Named("PlayButton"));
  ASSERT_TRUE(r().h.RunUntil([&] { return r().Shown("TileStrip"); }, 3));
  r().h.StepSeconds(2.5);
  std::set<std::string> tiles;
  for (const game::ActivityDescriptor& entry : all)
    if (const std::string tile = "Tile_" + std::string(game::ActivityIDName(entry.id));
        r().Shown(tile))
      tiles.insert(tile);
  EXPECT_EQ(tiles, (std::set<std::string>{"Tile_SHADOW",
                                          "Tile_" + std::string(game::ActivityIDName(last))}));
  EXPECT_FALSE(r().Shown("AdBannerStrip")) << "no banner with ads off";
}

TEST_F(ParentPageTest, StartOverNeedsASecondHoldAndKeepsTheOldSettingsFileAside) {
  auto& diff = r().data().GetActivityData(game::ActivityID::DIFF);
  diff.levelsData.levelsData = {{0, true, 3}, {1, true, 2}};
  diff.starCollected = 5;
  diff.currentLevel = 2;
  r().h.StepFrames(1);
  r().OpenPage();
  r().SetSlider("MusicVolume", 0.5f);
  EXPECT_EQ(r().Progress(game::ActivityID::DIFF), "2 of 37 levels, 5 stars");
  EXPECT_EQ(r().Progress(game::ActivityID::CUBE), "0 of 40 levels, 0 stars");

  r().h.Tap(r().Named("StartOverButton"));
  ASSERT_TRUE(r().gate().IsOpen());
  EXPECT_EQ(r().Named("Instruction").GetComponent<Text>()->text,
            game::ParentPage::START_OVER_INSTRUCTION);
  r().HoldGate(2);
  EXPECT_EQ(r().data().GetTotalStars(), 5) << "a short hold changes nothing";
  r().HoldGate(game::ParentGate::HOLD_SECONDS + 0.1);
  r().h.StepFrames(1);
  EXPECT_EQ(r().data().GetTotalStars(), 0);
  EXPECT_TRUE(r().data().GetActivityData(game::ActivityID::DIFF).levelsData.levelsData.empty());
  EXPECT_TRUE(r().page().IsOpen());
  EXPECT_EQ(r().Progress(game::ActivityID::DIFF), "0 of 37 levels, 0 stars");

  // The settings file as it was, record and all, kept beside it with the time in its name.
  std::vector<std::filesystem::path> kept;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename().string().rfind("settings.json.start-over-", 0) == 0)
      kept.push_back(entry.path());
  ASSERT_EQ(kept.size(), 1u);
  const FileRead copy = ReadRegularFile(kept[0], SettingsStore::kMaxFileBytes);
  const auto old =
      nlohmann::json::parse(nlohmann::json::parse(copy.bytes).at(RECORD_KEY).get<std::string>());
  EXPECT_EQ(old.at("diffActivityData").at("levelsData").at("levelsData").size(), 2u);

  Restart();
  EXPECT_TRUE(r().data().GetActivityData(game::ActivityID::DIFF).levelsData.levelsData.empty())
      << "a fresh record";
  EXPECT_EQ(r().data().GetActivityData(game::ActivityID::DIFF).currentLevel, 0);
  EXPECT_EQ(r().store().GetString("parent.musicVolume"), "50") << "the grown-up's settings stay";
}

TEST_F(ParentPageTest, StartingOverWhenTheOldProgressCannotBeKeptLeavesItAsItIs) {
  r().data().GetActivityData(game::ActivityID::DIFF).levelsData.levelsData = {{0, true, 3}};
  r().data().GetActivityData(game::ActivityID::DIFF).starCollected = 3;
  r().h.StepFrames(1);
  // The settings file went (a folder cleared under the game): there is nothing to keep aside.
  ASSERT_TRUE(r().store().Flush());
  std::filesystem::remove(folder.path() / SettingsStore::kFileName);
  r().OpenPage();
  r().h.Tap(r().Named("StartOverButton"));
  r().HoldGate(game::ParentGate::HOLD_SECONDS + 0.1);
  r().h.StepFrames(1);
  EXPECT_EQ(r().data().GetTotalStars(), 3) << "no copy, no clearing";
  EXPECT_EQ(r().Progress(game::ActivityID::DIFF), "1 of 37 levels, 3 stars");
}

TEST_F(ParentPageTest, TheKeyboardReachesEverythingOnThePage) {
  // On the title page the first key shows the focus on the play button; up goes round to the
  // last, the grown-ups' gear, and Return presses it.
  EXPECT_FALSE(r().Shown("FocusGlow"));
  r().Key(KeyCode::DownArrow);
  ASSERT_TRUE(r().Shown("FocusGlow"));
  const Rect glow = testing_support::ScreenRectOf(r().world(), r().Named("FocusGlow"));
  const Rect play = testing_support::ScreenRectOf(r().world(), r().Named("PlayButton"));
  EXPECT_NEAR(glow.center().x, play.center().x, 1);
  EXPECT_NEAR(glow.center().y, play.center().y, 1);
  r().Key(KeyCode::UpArrow);
  r().Key(KeyCode::Return);
  ASSERT_TRUE(r().gate().IsOpen());
  // Return held through the gate's three seconds passes it, as the button held does.
  r().h.input().Key(KeyCode::Return, true);
  r().h.StepSeconds(game::ParentGate::HOLD_SECONDS + 0.1);
  r().h.input().Key(KeyCode::Return, false);
  r().h.StepFrames(1);
  ASSERT_TRUE(r().page().IsOpen());
  EXPECT_FALSE(r().Shown("FocusRing")) << "no ring for a pointer";

  r().Key(KeyCode::DownArrow);  // the first key shows where the focus is: the music
  EXPECT_TRUE(r().Shown("FocusRing"));
  EXPECT_EQ(r().page().keys->focused(), 0);
  r().Key(KeyCode::LeftArrow);
  r().Key(KeyCode::LeftArrow);
  EXPECT_EQ(r().page().settings().musicVolume, 80);
  r().Key(KeyCode::DownArrow);
  r().Key(KeyCode::LeftArrow);
  EXPECT_EQ(r().page().settings().effectsVolume, 90);
  r().Key(KeyCode::DownArrow);
  r().Key(KeyCode::Return);
  EXPECT_TRUE(r().page().settings().relaxedMode);
  r().Key(KeyCode::DownArrow);
  r().Key(KeyCode::Space);
  EXPECT_FALSE(r().page().settings().adsOn);
  r().Key(KeyCode::DownArrow);  // start over
  r().Key(KeyCode::DownArrow);  // the first activity
  r().Key(KeyCode::Return);
  EXPECT_FALSE(r().page().settings().Shows(game::PlayableActivities().front().id));
  // The ring stands around the control in focus.
  const Rect ring = testing_support::ScreenRectOf(r().world(), r().Named("FocusRing"));
  const Rect cell = testing_support::ScreenRectOf(
      r().world(), r().Named("Show_" + std::string(game::ActivityIDName(
                                           game::PlayableActivities().front().id))));
  EXPECT_TRUE(ring.x < cell.x && ring.xMax() > cell.xMax() && ring.y < cell.y &&
              ring.yMax() > cell.yMax());
  r().Key(KeyCode::UpArrow);  // back to start over: Return asks the gate again
  r().Key(KeyCode::Return);
  EXPECT_TRUE(r().gate().IsOpen());
  r().Key(KeyCode::Escape);
  EXPECT_FALSE(r().gate().IsOpen()) << "Escape leaves the gate without starting over";
  EXPECT_TRUE(r().page().IsOpen());
  r().Key(KeyCode::Escape);
  EXPECT_FALSE(r().page().IsOpen());
  EXPECT_EQ(r().store().GetString("parent.adsOn"), "false");
  r().Key(KeyCode::Return);  // the title page's focus is still on the gear
  EXPECT_TRUE(r().gate().IsOpen());
}

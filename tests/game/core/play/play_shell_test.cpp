#include "scenes/puzzle/play_shell.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/pause_dialog_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/services/review/app_review_manager.h"
#include "tests/game/core/play/play_shell_fixture.h"

using play_test::PlayShellTest;

namespace {

// Where a UI object lies on the 1280 x 768 screen.
engine::Rect ScreenRect(const engine::GameObject& object, const engine::Canvas& canvas) {
  engine::Vec3 corners[4];
  engine::RectOf(object)->GetWorldCorners(corners);
  const engine::Vec2 a = canvas.WorldToScreenPoint(corners[0]);
  const engine::Vec2 b = canvas.WorldToScreenPoint(corners[2]);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

TEST_F(PlayShellTest, ButtonsAreBigAndOnTheScreenAndEveryPictureIsThere) {
  OpenPlayScene(0, false);
  const engine::Canvas& canvas = *shell.canvas;
  for (const auto* button :
       {&shell.pauseButton, &shell.nextButton, &shell.winReplayButton, &shell.winMenuButton,
        &shell.playButton, &shell.pauseReplayButton, &shell.pauseMenuButton}) {
    const engine::GameObject& object = (*button)->gameObject();
    const engine::Rect r = ScreenRect(object, canvas);
    SCOPED_TRACE(object.parent()->name + "/" + object.name);
    EXPECT_GE(r.width, 96.0f);
    EXPECT_GE(r.height, 96.0f);
    EXPECT_GE(r.x, 0.0f);
    EXPECT_GE(r.y, 0.0f);
    EXPECT_LE(r.x + r.width, 1280.0f);
    EXPECT_LE(r.y + r.height, 768.0f);
    EXPECT_NE(object.GetComponent<engine::Image>()->sprite, nullptr);
  }
  // Every picture is loaded; only the dialogs' shared shade is a plain colour.
  int plain = 0;
  for (const engine::Canvas* root : {shell.canvas.Get(), shell.hintManager->canvas.Get()})
    for (const engine::Image* image :
         root->gameObject().GetComponentsInChildren<engine::Image>(true))
      if (!image->sprite) ++plain;
  EXPECT_EQ(plain, 1);

  engine::World& w = h.world();
  EXPECT_EQ(w.FindWithTag(game::HintManager::TAG), &shell.hintManager->gameObject());
  EXPECT_EQ(game::SoundsPlayer::Find(h.world()), shell.soundsPlayer.Get());
  EXPECT_NE(w.FindWithTag(game::AppReviewManager::TAG), nullptr);
  EXPECT_FALSE(shell.winDialog->gameObject().activeSelf());
  EXPECT_FALSE(shell.pauseDialog->gameObject().activeSelf());
  EXPECT_EQ(shell.hintManager->canvas->sortingOrder, game::HintManager::HIDDEN_SORTING_ORDER);
}

// Two panels listed for the chosen activity are both shown; the later one is the one the
// dialogs pause, resume and hide.
TEST_F(PlayShellTest, WithTwoPanelsForTheActivityTheLaterIsTheOneTheDialogsActOn) {
  PickActivity(ID, 0, false);
  play_test::FakeActivity* earlier = nullptr;
  h.LoadScene("PlayScene", [&](engine::World& w) {
    const game::ActivityDescriptor entries[] = {
        {.id = ID, .buildPanel = &play_test::FakeActivity::BuildPanel},
        {.id = ID, .buildPanel = &play_test::FakeActivity::BuildPanel}};
    shell = scenes::BuildPlaySceneWith(w, entries);
    earlier = shell.playManager->_activities[0]._canvas->GetComponent<play_test::FakeActivity>();
    activity = shell.playManager->_activities[1]._canvas->GetComponent<play_test::FakeActivity>();
  });
  h.StepFrames(2);
  EXPECT_TRUE(earlier->gameObject().activeSelf());
  EXPECT_TRUE(activity->gameObject().activeSelf());

  h.Tap(shell.pauseButton->gameObject());
  EXPECT_EQ(activity->pauses, 1);
  EXPECT_EQ(earlier->pauses, 0);
  EXPECT_FALSE(activity->gameObject().activeSelf());
  EXPECT_TRUE(earlier->gameObject().activeSelf());
  h.Tap(shell.playButton->gameObject());
  EXPECT_EQ(activity->resumes, 1);
  EXPECT_EQ(earlier->resumes, 0);
  EXPECT_TRUE(activity->gameObject().activeSelf());
}

namespace {

// A panel of another activity, told apart from the fake activity's own by its name.
engine::GameObject& BuildOtherPanel(const game::PanelContext& context) {
  return game::BuildPanelRoot<play_test::FakeActivity>(context, "OtherPanel").gameObject();
}

const game::ActivityDescriptor OTHER_AND_CHOSEN[] = {
    {.id = game::ActivityID::SHADOW, .buildPanel = &BuildOtherPanel},
    {.id = play_test::FakeActivity::ID, .buildPanel = &play_test::FakeActivity::BuildPanel},
    {.id = game::ActivityID::DIFF, .buildPanel = &BuildOtherPanel}};

}  // namespace

// Coming from the menus the record already names the activity: only its panel is built (the
// others would stay hidden all the visit), and it is the one shown and played.
TEST_F(PlayShellTest, FromTheMenusOnlyTheChosenActivitysPanelIsBuilt) {
  PickActivity(ID, 2, false);
  h.LoadScene("PlayScene", [this](engine::World& w) {
    shell = scenes::BuildPlaySceneWith(w, OTHER_AND_CHOSEN);
  });
  h.StepFrames(3);
  EXPECT_EQ(h.world().Find("OtherPanel"), nullptr);
  ASSERT_EQ(shell.playManager->_activities.size(), 1u);
  engine::GameObject* shown = shell.playManager->currentActivityObject();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->name, "MemoryPanel");
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_EQ(shown->GetComponent<play_test::FakeActivity>()->builtLevels, std::vector<int>{2});
}

// A play scene that opens the run is built before the record is read, so the builder cannot
// trust the record's default choice: every panel is built, and a fresh run, having no choice,
// shows none.
TEST_F(PlayShellTest, AsTheRunsFirstSceneEveryPanelIsBuilt) {
  PickActivity(ID, 1, false);
  h.StepFrames(1);
  // A fresh run on the same data folder: no record owner is kept yet.
  h.world().DestroyImmediate(game::DataManager::Find(h.world())->gameObject());
  h.LoadScene("PlayScene", [this](engine::World& w) {
    shell = scenes::BuildPlaySceneWith(w, OTHER_AND_CHOSEN);
  });
  h.StepFrames(3);
  ASSERT_EQ(shell.playManager->_activities.size(), 3u);
  for (const game::ActivityObject& entry : shell.playManager->_activities)
    EXPECT_FALSE(entry._canvas->activeSelf()) << entry._canvas->name;
}

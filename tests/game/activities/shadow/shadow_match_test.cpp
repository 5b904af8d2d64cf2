#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/activities/kit/drag_piece.h"
#include "game/activities/shadow/shadow_activity_manager.h"
#include "game/activities/shadow/shadow_panel.h"
#include "game/activities/shadow/shadow_pieces.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/pause_dialog_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "tests/game/core/play/play_shell_fixture.h"
#include "tests/support/level_solvers.h"

namespace {

using engine::Vec2;
using game::ShadowActivityImage;
using game::ShadowImageData;

constexpr double kFrame = testing_support::SceneHarness::kFrame;

/// The play scene with shadow match as its one activity, played with real drags.
class ShadowMatchTest : public play_test::PlayShellTest {
 protected:
  static constexpr game::ActivityID SHADOW = game::ActivityID::SHADOW;

  void Open(int level, std::uint64_t seed = 5) {
    h.world().random().Seed(seed);
    PickActivity(SHADOW, level, false);
    LoadPanelScene(SHADOW, &game::BuildShadowPanel, [this](engine::GameObject& panel) {
      manager = panel.GetComponent<game::ShadowActivityManager>();
    });
    h.StepFrames(2);
  }

  void Tap(const engine::Ref<engine::Button>& button) { h.Tap(button->gameObject()); }
  // Gives a screen point, the space the pointer events take, and not the world position that the
  // hint test compares.
  Vec2 At(const engine::Component* piece) { return h.ScreenPointOf(piece->gameObject()); }
  // Returns null when no shadow carries the picture's index; SolveStage passes the result straight
  // to At, which dereferences it.
  ShadowActivityImage* ShadowOf(const ShadowImageData* picture) const {
    for (ShadowActivityImage* shadow : manager->Shadows())
      if (shadow->index == picture->index) return shadow;
    return nullptr;
  }
  // Takes the first shadow with another index, so the stage needs at least two pictures for a
  // result other than null.
  ShadowActivityImage* WrongShadowFor(const ShadowImageData* picture) const {
    for (ShadowActivityImage* shadow : manager->Shadows())
      if (shadow->index != picture->index) return shadow;
    return nullptr;
  }
  /// Presses at the first point, moves through the others (a few frames a leg, stopping on
  /// each) and lets go at the last.
  void DragThrough(const std::vector<Vec2>& points) {
    h.PointerDown(points.front());
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
      const Vec2 from = points[leg - 1], to = points[leg];
      for (int step = 1; step <= 6; ++step) {
        // t runs from 1/6 to 1, so the sixth move lands on the leg's end point: from x = 60 to x =
        // 120 the moves go to 70, 80, 90, 100, 110 and 120.
        const float t = static_cast<float>(step) / 6;
        h.PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      }
      h.StepFrames(1);
    }
    h.PointerUp(points.back());
  }
  /// Drags every picture of the stage onto its shadow.
  void SolveStage() {
    // All points are collected before the first drag, because the drag that matches the last
    // picture also moves the manager on to the next stage, and its piece lists must not be walked
    // while that happens.
    std::vector<std::pair<Vec2, Vec2>> moves;
    for (const ShadowImageData* picture : manager->Pictures())
      moves.emplace_back(At(picture), At(ShadowOf(picture)));
    for (const auto& [from, to] : moves) DragThrough({from, to});
  }
  /// The pause dialog opens while the mouse holds a picture (the back key does that; a mouse
  /// cannot click the pause button while it holds something).
  void PauseWhileHeld() {
    shell.dialogManager->ShowPauseDialog();
    h.StepFrames(1);
    ASSERT_TRUE(shell.pauseDialog->gameObject().activeSelf());
  }
  bool WinOpen() const { return shell.winDialog->gameObject().activeSelf(); }
  // The piece must have an Image on its own game object, since the component is dereferenced
  // unchecked.
  static engine::SpritePtr SpriteOf(const engine::Component* piece) {
    return piece->gameObject().GetComponent<engine::Image>()->sprite;
  }

  game::ShadowActivityManager* manager = nullptr;
};

TEST_F(ShadowMatchTest, ALevelIsThreeStagesOfItsSizeAndWinsAfterTheThird) {
  for (const auto& [level, size] : {std::pair{0, 2}, std::pair{7, 5}}) {
    SCOPED_TRACE(level);
    Open(level);
    const std::size_t puts = OneShotTimes("put").size(), advances = OneShotTimes("advance").size(),
                      wins = OneShotTimes("win_effect").size();
    for (int stage = 0; stage < 3; ++stage) {
      ASSERT_EQ(manager->currStageInLevel(), stage);
      ASSERT_EQ(manager->Pictures().size(), static_cast<std::size_t>(size));
      ASSERT_EQ(manager->Shadows().size(), static_cast<std::size_t>(size));
      for (const ShadowImageData* picture : manager->Pictures()) {
        EXPECT_NE(SpriteOf(picture), nullptr);
        ASSERT_NE(ShadowOf(picture), nullptr) << "picture " << picture->index << " has no shadow";
      }
      EXPECT_FALSE(WinOpen());
      SolveStage();
    }
    EXPECT_EQ(OneShotTimes("put").size() - puts, static_cast<std::size_t>(3 * size));
    EXPECT_EQ(OneShotTimes("advance").size() - advances, 2u);
    ASSERT_EQ(OneShotTimes("win_effect").size() - wins, 1u);
    const double won = OneShotTimes("win_effect").back();
    ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
    EXPECT_GE(h.time() - won, game::ShadowActivityManager::WIN_DIALOG_DELAY);
    h.StepSeconds(2);
    Tap(shell.nextButton);
    EXPECT_EQ(data().GetActivityData(game::ActivityID::SHADOW).currentLevel, level + 1);
    EXPECT_THAT(Events(), ::testing::Contains("SHADOW_" + std::to_string(level + 1)));
  }
}

TEST_F(ShadowMatchTest, APictureDraggedAcrossAWrongShadowMatchesOnItsOwn) {
  Open(7);
  ShadowImageData* picture = manager->Pictures().front();
  ShadowActivityImage* wrong = WrongShadowFor(picture);
  ShadowActivityImage* right = ShadowOf(picture);
  const engine::SpritePtr wrongBefore = SpriteOf(wrong), pictureSprite = SpriteOf(picture);
  const Vec2 home = At(picture);

  h.PointerDown(home);
  for (int step = 1; step <= 6; ++step) h.PointerMove(home + (At(wrong) - home) * (step / 6.0f));
  h.StepFrames(2);
  EXPECT_FALSE(picture->matched) << "a wrong shadow took the picture";
  EXPECT_EQ(SpriteOf(wrong), wrongBefore);
  EXPECT_TRUE(OneShotTimes("put").empty());
  const Vec2 over = At(wrong);
  // The finger stays down and goes on from the wrong shadow. The match is checked before
  // PointerUp, so it has to come from the move itself and not from the drop.
  for (int step = 1; step <= 6; ++step) h.PointerMove(over + (At(right) - over) * (step / 6.0f));
  EXPECT_TRUE(picture->matched);
  EXPECT_EQ(SpriteOf(right), pictureSprite);
  EXPECT_EQ(OneShotTimes("put").size(), 1u);
  h.PointerUp(At(right));
  EXPECT_EQ(manager->currSolvedPieces(), 1);

  // It went home invisible and cannot be picked up again.
  EXPECT_EQ(At(picture), home);
  EXPECT_FALSE(picture->gameObject().GetComponent<engine::Image>()->enabled());
  // Presses where the hidden picture now lies; an unchanged count and no second put show that a
  // matched picture ignores the drag.
  DragThrough({home, At(right)});
  EXPECT_EQ(manager->currSolvedPieces(), 1);
  EXPECT_EQ(OneShotTimes("put").size(), 1u);
}

TEST_F(ShadowMatchTest, APictureDroppedAnywhereButItsShadowGoesBackToItsRow) {
  Open(4);
  ShadowImageData* picture = manager->Pictures().front();
  const Vec2 home = At(picture);
  // Each round starts at home again, so it also relies on the previous drop having put the picture
  // back by the time the pointer was released.
  for (const Vec2 drop : {At(WrongShadowFor(picture)), Vec2{60, 700}, Vec2{640, 384}}) {
    DragThrough({home, drop});
    EXPECT_EQ(At(picture), home);
    EXPECT_FALSE(picture->matched);
  }
  EXPECT_TRUE(OneShotTimes("put").empty());
  EXPECT_EQ(manager->currSolvedPieces(), 0);
}

TEST_F(ShadowMatchTest, TheIdleHintLeadsFromTheLastUnmatchedPictureToItsShadow) {
  Open(4);
  game::HintManager& hint = *shell.hintManager;
  const double opened = h.time();
  ASSERT_TRUE(h.RunUntil([&] { return hint.IsPlaying(); }, 6));
  EXPECT_NEAR(h.time() - opened, game::ShadowActivityManager::HINT_IDLE_SECONDS, 3 * kFrame);

  // Matching the last picture of the row stops the hint; the next one points at the picture
  // before it, 4 seconds after the drag ends, and keeps going until a drag begins.
  const std::vector<ShadowImageData*> pictures = manager->Pictures();
  DragThrough({At(pictures.back()), At(ShadowOf(pictures.back()))});
  EXPECT_FALSE(hint.IsPlaying());
  const double dragEnded = h.time();
  ASSERT_TRUE(h.RunUntil([&] { return hint.IsPlaying(); }, 6));
  EXPECT_NEAR(h.time() - dragEnded, game::ShadowActivityManager::HINT_IDLE_SECONDS, 3 * kFrame);
  const ShadowImageData* pointedAt = pictures[pictures.size() - 2];
  EXPECT_NEAR(shell.hintManager->handImage->transform().position().x,
              pointedAt->transform().position().x, 1.0f);
  h.StepSeconds(10);
  EXPECT_TRUE(hint.IsPlaying());
  h.PointerDown(At(pointedAt));
  // At is read anew for each move, so once the picture follows the finger the offset counts from
  // where it is now, not from its home.
  h.PointerMove(At(pointedAt) + Vec2{40, 0});
  h.PointerMove(At(pointedAt) + Vec2{80, 0});
  EXPECT_FALSE(hint.IsPlaying());
  // Six seconds is longer than the idle time, so a hint timer still running during the drag would
  // show up here.
  h.StepSeconds(6);
  EXPECT_FALSE(hint.IsPlaying()) << "a hint while the child holds a picture";
  h.PointerUp(At(pointedAt) + Vec2{80, 0});
}

TEST_F(ShadowMatchTest, AfterAReplayNoHintShowsUntilTheFirstDrag) {
  Open(0);
  for (int stage = 0; stage < 3; ++stage) SolveStage();
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  h.StepSeconds(2);
  Tap(shell.winReplayButton);
  h.StepSeconds(8);
  EXPECT_FALSE(shell.hintManager->IsPlaying());
  EXPECT_EQ(manager->currStageInLevel(), 0);
  EXPECT_EQ(data().GetActivityData(game::ActivityID::SHADOW).currentLevel, 0);

  const ShadowImageData* picture = manager->Pictures().front();
  DragThrough({At(picture), Vec2{640, 700}});
  const double dragEnded = h.time();
  ASSERT_TRUE(h.RunUntil([&] { return shell.hintManager->IsPlaying(); }, 6));
  EXPECT_NEAR(h.time() - dragEnded, game::ShadowActivityManager::HINT_IDLE_SECONDS, 3 * kFrame);
}

// A dialog or a replay in the middle of a drag: the picture lets go of the finger and nothing
// is lost off the board.
TEST_F(ShadowMatchTest, PauseAndReplayWhileAPictureIsHeld) {
  Open(2);
  // Solving one stage first makes the replay's return to stage 0 visible later on.
  SolveStage();
  ASSERT_EQ(manager->currStageInLevel(), 1);
  ShadowImageData* picture = manager->Pictures().front();
  const Vec2 home = At(picture);
  h.PointerDown(home);
  h.PointerMove(home + Vec2{0, 60});
  h.PointerMove(home + Vec2{0, 120});
  // Proves that the two moves really began a drag; otherwise the null check after the pause would
  // pass without testing anything.
  ASSERT_NE(game::DragPiece::Held(h.world()), nullptr);
  PauseWhileHeld();
  // Checked before PointerUp, so it is the dialog that makes the picture let go, not the release
  // of the mouse.
  EXPECT_EQ(game::DragPiece::Held(h.world()), nullptr);
  h.PointerUp(home + Vec2{0, 120});
  Tap(shell.playButton);
  h.StepFrames(2);
  EXPECT_EQ(At(picture), home);

  // Held again, the pause dialog's replay deals the level from its start; the timer goes on.
  ShadowImageData* other = manager->Pictures().back();
  h.PointerDown(At(other));
  h.PointerMove(At(other) + Vec2{0, -60});
  h.PointerMove(At(other) + Vec2{0, -120});
  ASSERT_NE(game::DragPiece::Held(h.world()), nullptr);
  PauseWhileHeld();
  h.PointerUp(At(other));
  Tap(shell.pauseReplayButton);
  ASSERT_FALSE(shell.pauseDialog->gameObject().activeSelf());
  h.StepFrames(2);
  EXPECT_EQ(game::DragPiece::Held(h.world()), nullptr);
  EXPECT_EQ(manager->currStageInLevel(), 0);
  EXPECT_EQ(manager->Pictures().size(), 3u);
  for (const ShadowImageData* fresh : manager->Pictures()) EXPECT_FALSE(fresh->matched);
  EXPECT_FALSE(shell.starsManager->_paused) << "the star timer stood still after the replay";
  // Playing all three stages to the win shows that the board dealt after the interrupted drag is
  // complete.
  for (int stage = 0; stage < 3; ++stage) SolveStage();
  EXPECT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
}

// The last level is played through the solver the every-activity run uses: it wins, offers no
// next level, and the menu button records it.
TEST_F(ShadowMatchTest, TheLastLevelIsWonAndRecordedWithoutANextLevel) {
  Open(49);
  const testing_support::LevelSolver solve = testing_support::FindLevelSolver(SHADOW);
  ASSERT_NE(solve, nullptr);
  solve(h);
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  h.StepSeconds(2);
  EXPECT_FALSE(shell.nextButton->gameObject().activeSelf());
  Tap(shell.winMenuButton);
  EXPECT_EQ(data().GetActivityData(game::ActivityID::SHADOW).currentLevel, 50);
  ASSERT_EQ(data().GetActivityData(game::ActivityID::SHADOW).levelsData.levelsData.size(), 1u);
}

}  // namespace

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/activities/cube/cube_activity_manager.h"
#include "game/activities/cube/cube_panel.h"
#include "game/activities/cube/cube_solution_image_handler.h"
#include "game/activities/kit/drag_piece.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/pause_dialog_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "tests/game/core/play/play_shell_fixture.h"
#include "tests/support/level_solvers.h"

namespace {

using engine::Vec2;
using game::CubeFace;
using Piece = game::CubeSolutionImageHandler;

/// The play scene with cube faces as its one activity, played with real drags.
class CubeFacesTest : public play_test::PlayShellTest {
 protected:
  static constexpr game::ActivityID CUBE = game::ActivityID::CUBE;

  void Open(int level, std::uint64_t seed = 11) {
    h.world().random().Seed(seed);
    PickActivity(CUBE, level, false);
    LoadPanelScene(CUBE, &game::BuildCubePanel, [this](engine::GameObject& panel) {
      manager = panel.GetComponent<game::CubeActivityManager>();
    });
    h.StepFrames(2);
  }

  void Tap(const engine::Ref<engine::Button>& button) { h.Tap(button->gameObject()); }
  Vec2 At(const engine::Component* c) { return h.ScreenPointOf(c->gameObject()); }
  Vec2 FaceAt(CubeFace face) { return At(manager->FaceImage(face)); }
  // Null when no tile holds the face. The helpers that drag a piece use the result unchecked, so
  // they need a complete deal.
  Piece* PieceFor(CubeFace face) const {
    for (Piece* piece : manager->Pieces())
      if (piece->face == face) return piece;
    return nullptr;
  }
  void DragTo(const Piece* piece, Vec2 to) { h.Drag(At(piece), to, 12); }
  static engine::SpritePtr SpriteOf(const engine::Component* c) {
    return c->gameObject().GetComponent<engine::Image>()->sprite;
  }
  static engine::SpritePtr Sprite(const std::string& path) {
    return engine::Resources::LoadSprite(path);
  }
  // Reads the current deal at each call, so the answer follows a new deal.
  int Picture(CubeFace face) const { return manager->deal().PictureOf(face); }
  /// The pause dialog opens while the mouse holds a piece (the back key does that; a mouse
  /// cannot click the pause button while it holds something).
  void PauseWhileHeld() {
    shell.dialogManager->ShowPauseDialog();
    h.StepFrames(1);
    ASSERT_TRUE(shell.pauseDialog->gameObject().activeSelf());
  }
  bool WinOpen() const { return shell.winDialog->gameObject().activeSelf(); }
  // Needs all three pieces on their tiles. Positions are looked up just before each drag and not
  // stored in advance.
  void SolveAll() {
    for (const CubeFace face : {CubeFace::Top, CubeFace::Right, CubeFace::Left})
      DragTo(PieceFor(face), FaceAt(face));
  }

  game::CubeActivityManager* manager = nullptr;
};

TEST_F(CubeFacesTest, ACubeShowsThreeOutlinesAndTheirThreePiecesOnTheTiles) {
  Open(3);
  std::vector<CubeFace> tiles;
  for (const CubeFace face : {CubeFace::Left, CubeFace::Top, CubeFace::Right}) {
    EXPECT_EQ(SpriteOf(manager->FaceImage(face)),
              Sprite(game::CubeOutlinePath(face, Picture(face))));
    const Piece* piece = PieceFor(face);
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->gameObject().activeSelf());
    EXPECT_EQ(SpriteOf(piece), Sprite(game::CubeObjectPath(face, Picture(face))));
    // Each piece is tied to the image of its own face, whichever tile it was dealt to.
    EXPECT_EQ(piece->_shadowImage.Get(), manager->FaceImage(face));
  }
  EXPECT_EQ(manager->Pieces().size(), 3u);
}

TEST_F(CubeFacesTest, APieceDroppedOnItsOwnFaceFinishesIt) {
  Open(2);
  Piece* left = PieceFor(CubeFace::Left);
  DragTo(left, FaceAt(CubeFace::Left));
  // The face image itself changes from outline to finished picture; the dropped piece only
  // disappears.
  EXPECT_EQ(SpriteOf(manager->FaceImage(CubeFace::Left)),
            Sprite(game::CubeFinishedPath(CubeFace::Left, Picture(CubeFace::Left))));
  EXPECT_FALSE(left->gameObject().activeSelf());
  EXPECT_EQ(manager->currSolvedFacesNum(), 1);
  EXPECT_EQ(OneShotTimes("advance").size(), 1u);
  // The piece is hidden as part of its own drop, and the drag must still end. A piece left as held
  // would show up here.
  EXPECT_EQ(game::DragPiece::Held(h.world()), nullptr);
}

// The faces' picture rectangles overlap near the cube's middle edges: only the painted face
// under the finger counts, so a drop there can neither miss its face nor land on a neighbour.
TEST_F(CubeFacesTest, WhereTheFacesPicturesOverlapThePaintedFaceDecides) {
  Open(2);
  const engine::RectTransform& leftRect =
      *engine::RectOf(manager->FaceImage(CubeFace::Left)->gameObject());
  // A quarter of the picture's height above its middle: inside the top face's rectangle, but
  // on the left face's paint, just below the edge it shares with the top.
  const Vec2 onLeftBelowTop = FaceAt(CubeFace::Left) - Vec2{0, leftRect.rect().height / 4};
  // Both pieces are dropped on the very same point. The top piece is refused and the left one
  // accepted, so the result depends on the paint there and not on which rectangle contains the
  // point.
  DragTo(PieceFor(CubeFace::Top), onLeftBelowTop);
  EXPECT_EQ(manager->currSolvedFacesNum(), 0) << "the top piece landed on the left face";
  Piece* left = PieceFor(CubeFace::Left);
  DragTo(left, onLeftBelowTop);
  EXPECT_EQ(manager->currSolvedFacesNum(), 1);
  EXPECT_FALSE(left->gameObject().activeSelf());
}

TEST_F(CubeFacesTest, APieceDroppedAnywhereElseGoesBackToItsTile) {
  Open(2);
  Piece* top = PieceFor(CubeFace::Top);
  // Taken once and compared exactly after each of the four drops, so a small error in the return
  // cannot build up unseen.
  const Vec2 home = At(top);
  const engine::SpritePtr outline = SpriteOf(manager->FaceImage(CubeFace::Top));
  // Two wrong faces, a point away from the cube's faces and another piece's tile.
  for (const Vec2 drop : {FaceAt(CubeFace::Left), FaceAt(CubeFace::Right), Vec2{100, 400},
                          At(PieceFor(CubeFace::Left))}) {
    DragTo(top, drop);
    EXPECT_EQ(At(top), home);
    EXPECT_TRUE(top->gameObject().activeSelf());
  }
  EXPECT_EQ(manager->currSolvedFacesNum(), 0);
  // None of the drops may leave a mark on the top face, even though its own piece was the one
  // being moved.
  EXPECT_EQ(SpriteOf(manager->FaceImage(CubeFace::Top)), outline);
  EXPECT_TRUE(OneShotTimes("advance").empty());
}

TEST_F(CubeFacesTest, ThreeFacesWinAndTheNextLevelDealsAFreshCube) {
  Open(0);
  SolveAll();
  const double won = OneShotTimes("win_effect").back();
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  EXPECT_GE(h.time() - won, game::CubeActivityManager::WIN_DIALOG_DELAY);
  EXPECT_TRUE(data().isActiveActivityGainedStars);
  h.StepSeconds(2);
  Tap(shell.nextButton);
  h.StepFrames(2);
  EXPECT_EQ(data().GetActivityData(game::ActivityID::CUBE).currentLevel, 1);
  EXPECT_THAT(Events(), ::testing::Contains("CUBE_1"));
  for (const Piece* piece : manager->Pieces()) EXPECT_TRUE(piece->gameObject().activeSelf());
  EXPECT_EQ(manager->currSolvedFacesNum(), 0);
  SolveAll();
  EXPECT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
}

// Leaves each piece in a different state before the replay: right is placed and hidden, left has
// returned from a miss, and top is still in the air.
TEST_F(CubeFacesTest, AfterAReplayEveryPieceIsBackWhereItsLastDragBegan) {
  Open(4);
  std::vector<Vec2> homes;
  // Kept in the order of the tiles, which lets the positions be compared by index at the end.
  for (const Piece* piece : manager->Pieces()) homes.push_back(At(piece));
  DragTo(PieceFor(CubeFace::Right), FaceAt(CubeFace::Right));
  DragTo(PieceFor(CubeFace::Left), FaceAt(CubeFace::Top));  // a miss
  // A pause with a piece in the air, then the pause dialog's replay.
  Piece* top = PieceFor(CubeFace::Top);
  h.PointerDown(At(top));
  // Each target is worked out from where the piece is at that moment, so the second move starts
  // from wherever the first one left it.
  h.PointerMove(At(top) + Vec2{0, -80});
  h.PointerMove(At(top) + Vec2{0, -160});
  // Makes sure the drag has begun. Otherwise the pause would not be tested with a held piece.
  ASSERT_NE(game::DragPiece::Held(h.world()), nullptr);
  PauseWhileHeld();
  // The button is let go while the dialog is open, so the replay button can be tapped with a free
  // pointer.
  h.PointerUp(At(top));
  h.StepFrames(2);
  Tap(shell.pauseReplayButton);
  ASSERT_FALSE(shell.pauseDialog->gameObject().activeSelf());
  h.StepFrames(2);

  EXPECT_EQ(game::DragPiece::Held(h.world()), nullptr);
  EXPECT_EQ(manager->currSolvedFacesNum(), 0);
  const std::vector<Piece*> pieces = manager->Pieces();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_TRUE(pieces[i]->gameObject().activeSelf()) << "tile " << i;
    EXPECT_EQ(At(pieces[i]), homes[i]) << "tile " << i;
  }
  // The picture comes from the current deal, so this holds whether or not the replay chose new
  // pictures.
  for (const CubeFace face : {CubeFace::Left, CubeFace::Top, CubeFace::Right})
    EXPECT_EQ(SpriteOf(manager->FaceImage(face)),
              Sprite(game::CubeOutlinePath(face, Picture(face))));
  EXPECT_FALSE(shell.starsManager->_paused);
  // Winning once more shows that the interrupted drag left nothing behind that blocks later ones.
  SolveAll();
  EXPECT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
}

TEST_F(CubeFacesTest, TheFirstLevelShowsTheFirstMoveOnEveryCubeAndLaterLevelsNever) {
  Open(1);
  h.StepSeconds(10);
  EXPECT_FALSE(shell.hintManager->IsPlaying());

  Open(0);
  ASSERT_TRUE(shell.hintManager->IsPlaying());
  const Piece* first = manager->Pieces().front();
  EXPECT_NEAR(shell.hintManager->handImage->transform().position().x,
              first->transform().position().x, 30.0f)
      << "the hand starts at the first tile";
  SolveAll();
  EXPECT_FALSE(shell.hintManager->IsPlaying());
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  h.StepSeconds(2);
  Tap(shell.winReplayButton);
  h.StepFrames(2);
  EXPECT_EQ(data().GetActivityData(game::ActivityID::CUBE).currentLevel, 0);
  EXPECT_TRUE(shell.hintManager->IsPlaying()) << "a replayed first cube shows the move again";
}

// The last level is played through the solver the every-activity run uses: it wins, offers no
// next level, and the menu button records it.
TEST_F(CubeFacesTest, TheLastLevelIsWonAndRecordedWithoutANextLevel) {
  Open(39);
  const testing_support::LevelSolver solve = testing_support::FindLevelSolver(CUBE);
  ASSERT_NE(solve, nullptr);
  solve(h);
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  h.StepSeconds(2);
  EXPECT_FALSE(shell.nextButton->gameObject().activeSelf());
  Tap(shell.winMenuButton);
  EXPECT_EQ(data().GetActivityData(game::ActivityID::CUBE).currentLevel, 40);
  ASSERT_EQ(data().GetActivityData(game::ActivityID::CUBE).levelsData.levelsData.size(), 1u);
}

}  // namespace

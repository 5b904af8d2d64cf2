#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/render/particle_burst.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/activities/number_maze/math_maze_activity_data.h"
#include "game/activities/number_maze/math_maze_manager.h"
#include "game/activities/number_maze/maze_number.h"
#include "game/activities/number_maze/maze_panel.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/stars_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/core/registry/activity_registry.h"
#include "tests/game/core/play/play_shell_fixture.h"

namespace {

using game::MathMazeManager;
using game::MazeNumber;

constexpr game::ActivityID MAZE = game::ActivityID::MATH_MAZE;
constexpr double kFrame = testing_support::SceneHarness::kFrame;
constexpr int ROWS = 3;

/// The play scene with the number maze as its only activity, reached the way the menus reach
/// it. Tiles are tapped through the real event system.
class MazePlayTest : public play_test::PlayShellTest {
 protected:
  game::MathMazeActivityData& maze() {
    return data().RecordOf<game::MathMazeActivityData>(game::ActivityID::MATH_MAZE);
  }

  /// Opens the maze at the level with the character; returns once the manager has started (the
  /// character and the first tile are in place).
  void OpenMaze(int level, int character = 1, std::uint64_t seed = 11) {
    h.world().random().Seed(seed);
    PickActivity(MAZE, level, false);
    maze().currCharacterIndex = character;
    LoadPanelScene(MAZE, &game::BuildMathMazePanel, [this](engine::GameObject& panel) {
      manager = panel.GetComponent<MathMazeManager>();
    });
    ASSERT_TRUE(h.RunUntil([&] { return manager->character() != nullptr; }, 0.2));
    startTime = h.time();
  }
  /// The same, and waits until the maze is complete.
  void OpenBuiltMaze(int level, int character = 1, std::uint64_t seed = 11) {
    OpenMaze(level, character, seed);
    ASSERT_TRUE(h.RunUntil([&] { return manager->goal() != nullptr; }, 1));
  }

  std::vector<MazeNumber*> Tiles() const {
    std::vector<MazeNumber*> tiles;
    for (const auto& child : manager->mazePanel->children())
      if (auto* tile = child->GetComponent<MazeNumber>()) tiles.push_back(tile);
    return tiles;
  }
  MazeNumber* PathTile(int number) const {
    for (MazeNumber* tile : Tiles())
      if (tile->IsPartOfMaze() && tile->GetNumber() == number) return tile;
    return nullptr;
  }
  MazeNumber* Filler() const {
    for (MazeNumber* tile : Tiles())
      if (!tile->IsPartOfMaze()) return tile;
    return nullptr;
  }
  void Tap(const MazeNumber* tile) { h.Tap(tile->gameObject()); }
  void Tap(const engine::Ref<engine::Button>& button) { h.Tap(button->gameObject()); }
  /// Taps the path's numbers in order, each once the walk before it has ended.
  void WalkThePath() {
    for (int n = manager->grid().firstNumber; n <= manager->grid().lastNumber; ++n) {
      ASSERT_NE(PathTile(n), nullptr) << n;
      Tap(PathTile(n));
      h.StepSeconds(MathMazeManager::WALK_SECONDS + kFrame);
    }
  }
  void WinAndPressNext() {
    WalkThePath();
    ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 4));
    h.StepSeconds(2);  // the stars pop in
    Tap(shell.nextButton);
    h.StepFrames(2);
  }

  bool WinOpen() const { return shell.winDialog->gameObject().activeSelf(); }
  engine::Vec2 CharacterAt() const { return manager->character()->transform().position().xy(); }
  static engine::Vec2 At(const engine::Component& c) { return c.transform().position().xy(); }
  static engine::SpritePtr Picture(const std::string& path) {
    return engine::Resources::LoadSprite(path);
  }
  static void ExpectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 0.5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
  }

  MathMazeManager* manager = nullptr;
  double startTime = 0;
};

// The maze fills up before the child's eyes: the character first, then one number tile a frame
// in reading order, and the goal in the frame of the last tile; the grid has the level's columns.
TEST_F(MazePlayTest, TheMazeFillsOneTileAFrameBetweenCharacterAndGoal) {
  struct Case {
    int level;
    int cols;
  };
  for (const Case c : {Case{1, 3}, Case{4, 4}, Case{5, 5}, Case{9, 6}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    OpenMaze(c.level);
    const int tiles = ROWS * c.cols - 2;
    std::vector<int> tilesPerFrame;
    while (manager->goal() == nullptr && tilesPerFrame.size() < 40) {
      tilesPerFrame.push_back(static_cast<int>(Tiles().size()));
      EXPECT_EQ(manager->character()->canvas()->sortingOrder, 0)
          << "raised once the maze is complete";
      h.StepFrames(1);
    }
    std::vector<int> expected;
    for (int n = 1; n < tiles; ++n) expected.push_back(n);
    EXPECT_EQ(tilesPerFrame, expected);
    ASSERT_EQ(static_cast<int>(Tiles().size()), tiles);
    EXPECT_FALSE(manager->IsBuilding());
    EXPECT_EQ(manager->colsNum(), c.cols);
    EXPECT_EQ(manager->mazePanel->GetComponent<engine::GridLayoutGroup>()->constraintCount, c.cols);
    EXPECT_EQ(manager->character()->canvas()->sortingOrder,
              MathMazeManager::CHARACTER_SORTING_ORDER);

    // Every cell in its place of the grid: the character top left, the goal bottom right, each
    // tile at its row and column, showing the number the maze gave that cell.
    const auto& cells = manager->mazePanel->children();
    EXPECT_EQ(cells.front()->GetComponent<MazeNumber>(), nullptr);
    EXPECT_EQ(&cells.front()->transform(), manager->character()->transform().parent());
    EXPECT_EQ(&cells.back()->transform(), manager->goal()->transform().parent());
    const engine::Vec2 first = h.ScreenPointOf(*cells.front());
    const engine::Vec2 last = h.ScreenPointOf(*cells.back());
    const float pitch = (last.x - first.x) / static_cast<float>(c.cols - 1);
    EXPECT_GE(pitch, 90) << "big enough for a small finger";
    EXPECT_NEAR(last.y - first.y, pitch * (ROWS - 1), 0.5f) << "square cells";
    for (const MazeNumber* tile : Tiles()) {
      const engine::Vec2 at = h.ScreenPointOf(tile->gameObject());
      EXPECT_NEAR(at.x, first.x + pitch * static_cast<float>(tile->GetCol()), 0.5f);
      EXPECT_NEAR(at.y, first.y + pitch * static_cast<float>(tile->GetRow()), 0.5f);
      EXPECT_EQ(tile->GetNumber(), manager->grid().NumberAt(tile->GetRow(), tile->GetCol()));
      EXPECT_EQ(tile->IsPartOfMaze(), manager->grid().IsOnPath(tile->GetRow(), tile->GetCol()));
    }
    // On the screen, below the star bar.
    const float half = pitch / 2;
    EXPECT_TRUE(first.x - half >= 0 && last.x + half <= 1280 && last.y + half <= 768);
    EXPECT_GT(first.y - half, h.ScreenPointOf(shell.starsManager->gameObject()).y + 40);

    for (int n = c.level; n < c.level + c.cols; ++n) EXPECT_NE(PathTile(n), nullptr) << n;
    EXPECT_EQ(PathTile(c.level + c.cols), nullptr);
  }
}

// The whole road of a level: each right tap turns its tile green and walks the character there
// in a second; after the last one it walks on to the goal, wobbles for two seconds and the win
// dialog opens; next builds the next level with the next character.
TEST_F(MazePlayTest, TappingThePathInOrderWalksToTheGoalAndWins) {
  OpenBuiltMaze(1);
  EXPECT_EQ(manager->grid().firstNumber, 1);
  EXPECT_EQ(manager->grid().lastNumber, 3);
  EXPECT_EQ(manager->character()->sprite, Picture("MathMaze/target_1"));
  EXPECT_EQ(manager->goal()->sprite, Picture("MathMaze/goal_1"));

  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE("number " + std::to_string(n));
    MazeNumber* tile = PathTile(n);
    ASSERT_NE(tile, nullptr);
    const engine::Vec2 from = CharacterAt();
    Tap(tile);
    const double tapped = h.time();
    EXPECT_EQ(manager->lastNumberClicked(), n);
    EXPECT_EQ(tile->gameObject().GetComponent<engine::Image>()->color,
              MathMazeManager::RIGHT_TILE_COLOR);
    EXPECT_EQ(OneShotTimes("step").back(), tapped);
    EXPECT_TRUE(std::any_of(manager->bursts.likeParticles.begin(),
                            manager->bursts.likeParticles.end(),
                            [](const auto& burst) { return burst->isPlaying(); }));
    ASSERT_TRUE(h.RunUntil([&] { return h.time() - tapped >= 0.5 - kFrame / 2; }, 1));
    ExpectNear(CharacterAt(), (from + At(*tile)) * 0.5f, 2);  // linear: half way at half time
    if (n < 3) {
      ASSERT_TRUE(h.RunUntil([&] { return !engine::Tween::IsTweening(*manager->character()); }, 2));
      EXPECT_NEAR(h.time() - tapped, 1.0, 1.5 * kFrame);  // a walk takes a second
      ExpectNear(CharacterAt(), At(*tile));
    } else {
      // Past the last number the character walks straight on to the goal, and wobbles there.
      ASSERT_TRUE(h.RunUntil([&] { return !OneShotTimes("win_effect").empty(); }, 3));
      EXPECT_NEAR(h.time() - tapped, 2.0, 1.5 * kFrame);  // to the tile, then to the goal
    }
  }
  ExpectNear(CharacterAt(), At(*manager->goal()));
  const double arrived = h.time();
  EXPECT_EQ(OneShotTimes("win_effect"), std::vector<double>{arrived});
  EXPECT_TRUE(shell.starsManager->_paused);
  EXPECT_FALSE(WinOpen());
  for (int n = 1; n <= 3; ++n)
    EXPECT_EQ(PathTile(n)->gameObject().GetComponent<engine::Image>()->color,
              MathMazeManager::RIGHT_TILE_COLOR);

  // A turn of 50 degrees about (1, 1, 1): that axis stays put, x turns by the angle.
  ASSERT_TRUE(h.RunUntil([&] { return h.time() - arrived >= 0.5 - kFrame / 2; }, 1));
  const engine::Affine turn =
      engine::Affine::Rotation(manager->character()->transform().localEulerAngles);
  const engine::Vec3 axis = turn.ApplyVector({1, 1, 1});
  EXPECT_NEAR(axis.x, 1, 0.03f);
  EXPECT_NEAR(axis.y, 1, 0.03f);
  EXPECT_NEAR(axis.z, 1, 0.03f);
  const float cos50 = std::cos(50 * engine::kDegToRad);
  EXPECT_NEAR(turn.ApplyVector({1, 0, 0}).x, cos50 + (1 - cos50) / 3, 0.02f);

  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  EXPECT_NEAR(h.time() - arrived, 4 * 0.5, 1.5 * kFrame);  // four legs of half a second
  const engine::Vec3 euler = manager->character()->transform().localEulerAngles;
  EXPECT_NEAR(euler.x, 0, 1e-3);
  EXPECT_NEAR(euler.y, 0, 1e-3);
  EXPECT_NEAR(euler.z, 0, 1e-3);
  EXPECT_EQ(manager->character()->canvas()->sortingOrder, 0);
  EXPECT_TRUE(data().isActiveActivityGainedStars);

  h.StepSeconds(2);
  Tap(shell.nextButton);
  h.StepFrames(2);
  EXPECT_EQ(maze().currentLevel, 2);
  EXPECT_EQ(maze().currCharacterIndex, 2);
  ASSERT_EQ(maze().levelsData.levelsData.size(), 1u);
  EXPECT_EQ(maze().levelsData.levelsData[0].levelNum, 1);
  EXPECT_EQ(maze().levelsData.levelsData[0].starsCollected, 3);
  EXPECT_THAT(Events(), ::testing::Contains("MATH_MAZE_2"));
  EXPECT_FALSE(WinOpen());
  EXPECT_FALSE(shell.starsManager->_paused);

  ASSERT_TRUE(h.RunUntil([&] { return manager->goal() != nullptr; }, 1));
  EXPECT_EQ(manager->character()->sprite, Picture("MathMaze/target_2"));
  EXPECT_EQ(manager->goal()->sprite, Picture("MathMaze/goal_2"));
  EXPECT_EQ(manager->mazePanel->transform().childCount(), ROWS * 3);
  EXPECT_EQ(manager->lastNumberClicked(), 1);
  for (int n = 2; n <= 4; ++n) {
    ASSERT_NE(PathTile(n), nullptr) << n;
    EXPECT_EQ(PathTile(n)->gameObject().GetComponent<engine::Image>()->color,
              engine::Color::White());
  }
  ExpectNear(CharacterAt(), At(*manager->character()->transform().parent()));  // in its own cell
}

// A wrong tap only plays the wrong sound and wobbles its tile (and re-arms the hint); nothing
// moves or changes colour. A tile already walked, tapped again, is no wrong move: nothing happens.
TEST_F(MazePlayTest, AWrongTapOnlyPlaysTheWrongSoundAndATileWalkedIsIgnored) {
  const auto two = [this] { return PathTile(2); };
  const auto one = [this] { return PathTile(1); };
  const auto three = [this] { return PathTile(3); };
  const auto filler = [this] { return Filler(); };
  struct Row {
    const char* name;
    int rightTapsFirst;                 // path numbers tapped in order before
    std::function<MazeNumber*()> pick;  // then this tile
    bool wrong;                         // false: the tile was walked already
  };
  const Row rows[] = {
      {"2 before 1", 0, two, true},
      {"a filler", 0, filler, true},
      {"1 twice", 1, one, false},
      {"the last number again, at the goal", 3, three, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    OpenBuiltMaze(1);
    for (int n = 1; n <= r.rightTapsFirst; ++n) Tap(PathTile(n));
    h.StepSeconds(0.3);
    MazeNumber* wrong = r.pick();
    ASSERT_NE(wrong, nullptr);
    const engine::Color colourBefore = wrong->gameObject().GetComponent<engine::Image>()->color;
    const engine::Vec2 characterBefore = CharacterAt();
    const bool walking = engine::Tween::IsTweening(*manager->character());
    const std::size_t steps = OneShotTimes("step").size();

    Tap(wrong);
    const std::vector<double> misses = OneShotTimes("miss");
    EXPECT_EQ(std::count(misses.begin(), misses.end(), h.time()), r.wrong ? 1 : 0);
    EXPECT_EQ(wrong->transform().localEulerAngles != engine::Vec3{}, r.wrong) << "it wobbles";
    EXPECT_EQ(OneShotTimes("step").size(), steps);
    EXPECT_EQ(manager->lastNumberClicked(), r.rightTapsFirst);
    EXPECT_EQ(wrong->gameObject().GetComponent<engine::Image>()->color, colourBefore);
    if (!walking) {
      EXPECT_FALSE(engine::Tween::IsTweening(*manager->character()));
      ExpectNear(CharacterAt(), characterBefore);
    }
    // The walk under way goes on to the last right number.
    if (r.rightTapsFirst > 0 && r.rightTapsFirst < 3) {
      h.StepSeconds(1);
      ExpectNear(CharacterAt(), At(*PathTile(r.rightTapsFirst)));
    }
  }
}

// Taps need not wait for a walk: a new right tap sends the character on from where it is.
TEST_F(MazePlayTest, ARightTapDuringAWalkTurnsTheCharacterFromWhereItIs) {
  OpenBuiltMaze(4, 1, 3);
  Tap(PathTile(4));
  h.StepSeconds(0.5);
  const engine::Vec2 midway = CharacterAt();
  Tap(PathTile(5));
  const double tapped = h.time();
  ASSERT_TRUE(h.RunUntil([&] { return h.time() - tapped >= 0.5 - kFrame / 2; }, 1));
  ExpectNear(CharacterAt(), (midway + At(*PathTile(5))) * 0.5f, 2);
  ASSERT_TRUE(h.RunUntil([&] { return !engine::Tween::IsTweening(*manager->character()); }, 2));
  EXPECT_NEAR(h.time() - tapped, 1.0, 1.5 * kFrame);  // a walk takes a second
  ExpectNear(CharacterAt(), At(*PathTile(5)));
}

TEST_F(MazePlayTest, NumbersFromTenOnShowTwoDigitPictures) {
  OpenBuiltMaze(9);  // the path runs 9 to 14, the fillers lie above it
  const MazeNumber* nine = PathTile(9);
  ASSERT_NE(nine, nullptr);
  EXPECT_EQ(nine->LeftDigit()->sprite, Picture("MathMaze/num_9"));
  EXPECT_FALSE(nine->RightDigit()->gameObject().activeInHierarchy());
  EXPECT_NEAR(At(*nine->LeftDigit()).x, At(*nine).x, 0.5f) << "a single digit sits in the middle";

  for (const MazeNumber* tile : Tiles()) {
    if (tile->GetNumber() < 10) continue;
    SCOPED_TRACE("number " + std::to_string(tile->GetNumber()));
    EXPECT_EQ(tile->LeftDigit()->sprite,
              Picture("MathMaze/num_" + std::to_string(tile->GetNumber() / 10)));
    EXPECT_EQ(tile->RightDigit()->sprite,
              Picture("MathMaze/num_" + std::to_string(tile->GetNumber() % 10)));
    EXPECT_TRUE(tile->RightDigit()->gameObject().activeInHierarchy());
    EXPECT_LT(At(*tile->LeftDigit()).x, At(*tile->RightDigit()).x);
  }
  ASSERT_NE(PathTile(10), nullptr);
}

// The thirteen characters take turns, one level each, and the thirteenth is followed by the first.
TEST_F(MazePlayTest, EachLevelBringsTheNextCharacterAndTheThirteenthWrapsToTheFirst) {
  struct Case {
    int character;
    int next;
  };
  for (const Case c : {Case{1, 2}, Case{12, 13}, Case{13, 1}}) {
    SCOPED_TRACE("character " + std::to_string(c.character));
    OpenBuiltMaze(6, c.character);
    EXPECT_EQ(manager->character()->sprite,
              Picture("MathMaze/target_" + std::to_string(c.character)));
    EXPECT_EQ(manager->goal()->sprite, Picture("MathMaze/goal_" + std::to_string(c.character)));
    WinAndPressNext();
    EXPECT_EQ(maze().currCharacterIndex, c.next);
    ASSERT_TRUE(h.RunUntil([&] { return manager->goal() != nullptr; }, 1));
    EXPECT_EQ(manager->character()->sprite, Picture("MathMaze/target_" + std::to_string(c.next)));
    EXPECT_EQ(manager->goal()->sprite, Picture("MathMaze/goal_" + std::to_string(c.next)));
  }
}

// The hand shows 4 seconds after the start or the last right tap, over the number to tap next;
// a wrong tap hides it and brings it back once those 4 seconds have passed.
TEST_F(MazePlayTest, TheHintPointsAtTheNextNumberAfterFourIdleSeconds) {
  OpenBuiltMaze(1);
  const game::HintManager& hint = *shell.hintManager;
  const auto handAt = [&] { return At(*hint.handImage); };

  ASSERT_TRUE(h.RunUntil([&] { return hint.IsPlaying(); }, 6));
  EXPECT_NEAR(h.time() - startTime, 4.0, 2 * kFrame);
  ExpectNear(handAt(), At(*PathTile(1)));

  Tap(PathTile(1));
  double tapped = h.time();
  EXPECT_FALSE(hint.IsPlaying());
  ASSERT_TRUE(h.RunUntil([&] { return hint.IsPlaying(); }, 6));
  EXPECT_NEAR(h.time() - tapped, 4.0, 2 * kFrame);
  ExpectNear(handAt(), At(*PathTile(2)));

  Tap(PathTile(2));
  tapped = h.time();
  h.StepSeconds(2);
  Tap(Filler());  // wrong, 2 s after the right tap: the hand waits for the rest of the 4 s
  EXPECT_FALSE(hint.IsPlaying());
  ASSERT_TRUE(h.RunUntil([&] { return hint.IsPlaying(); }, 6));
  EXPECT_NEAR(h.time() - tapped, 4.0, 2 * kFrame);
  ExpectNear(handAt(), At(*PathTile(3)));

  // Long after the right tap, a wrong tap brings the hand straight back (a frame later).
  const std::size_t misses = OneShotTimes("miss").size();
  Tap(Filler());
  EXPECT_EQ(OneShotTimes("miss").size(), misses + 1);
  EXPECT_TRUE(hint.IsPlaying());
  ExpectNear(handAt(), At(*PathTile(3)));
}

// The build waits behind the pause dialog and goes on when play resumes; a replay from the
// dialog in the middle of the build lays out one fresh maze, with nothing of the old one left.
TEST_F(MazePlayTest, ThePauseDialogHoldsTheBuildAndItsReplayStartsAFreshOne) {
  for (const bool replay : {false, true}) {
    SCOPED_TRACE(replay ? "replay" : "play");
    OpenMaze(9);
    h.StepFrames(3);
    Tap(shell.pauseButton);
    const std::size_t tilesWhenPaused = Tiles().size();
    h.StepSeconds(1);
    EXPECT_EQ(Tiles().size(), tilesWhenPaused);
    EXPECT_TRUE(manager->IsBuilding());

    Tap(replay ? shell.pauseReplayButton : shell.playButton);
    ASSERT_TRUE(h.RunUntil([&] { return manager->goal() != nullptr; }, 1));
    h.StepFrames(20);
    const auto& cells = manager->mazePanel->children();
    ASSERT_EQ(static_cast<int>(cells.size()), ROWS * 6);
    EXPECT_EQ(static_cast<int>(Tiles().size()), ROWS * 6 - 2);
    EXPECT_EQ(&cells.front()->transform(), manager->character()->transform().parent());
    EXPECT_EQ(&cells.back()->transform(), manager->goal()->transform().parent());
    for (const MazeNumber* tile : Tiles())
      EXPECT_EQ(tile->GetNumber(), manager->grid().NumberAt(tile->GetRow(), tile->GetCol()));
    WalkThePath();
    EXPECT_TRUE(h.RunUntil([&] { return WinOpen(); }, 4));
  }
}

}  // namespace

#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "game/activities/kit/activity_manager.h"
#include "game/activities/kit/feedback_bursts.h"
#include "game/activities/kit/idle_hint.h"
#include "game/activities/number_maze/math_maze_callbacks.h"
#include "game/activities/number_maze/maze_path.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class MathMazeActivityData;

/// Runs a level of the number maze: builds the grid (the character top left, one number tile
/// per frame, the goal bottom right), walks the character onto each number tapped in counting
/// order, takes it to the goal after the last one, lets it wobble and opens the win dialog.
class MathMazeManager : public ActivityManager, public MathMazeCallbacks {
 public:
  MathMazeManager() : ActivityManager(ActivityID::MATH_MAZE) {}

  static constexpr const char* NUMBER_PICTURES = "MathMaze/num_";
  /// The character the record has chosen, and its goal.
  static std::string CharacterPicture(const MathMazeActivityData& record);
  static std::string GoalPicture(const MathMazeActivityData& record);
  /// A tile tapped in order turns light green.
  static constexpr engine::Color RIGHT_TILE_COLOR = engine::Color::Rgb(0xB8ECB6);
  static constexpr float WALK_SECONDS = 1.0f;       // to a tile, and from the last one to the goal
  static constexpr float CELEBRATION_DEGREES = 50;  // a wobble about (1, 1, 1)
  static constexpr float CELEBRATION_LEG_SECONDS = 0.5f;
  static constexpr int CELEBRATION_LEGS = 4;         // there, back, there, back
  static constexpr double HINT_IDLE_SECONDS = 4.0;   // from the start or the last right tap
  static constexpr int CHARACTER_SORTING_ORDER = 1;  // above the tiles while it walks

  // Set in the scene.
  /// Holds the character, the tiles and the goal; its grid layout places them row by row.
  engine::Ref<engine::GameObject> mazePanel;
  /// The character and goal cells (the first child of each holds its image) and one tile.
  engine::Prefab characterTemplate, goalTemplate, numberTemplate;
  int fixedRowCount = 3;
  /// A like burst plays on a right tap.
  FeedbackBursts bursts;
  engine::Ref<engine::AudioSource> _audioSource;
  /// The clip at index 1 plays on a right tap.
  std::vector<engine::AudioClipPtr> _motionAudioClip;
  engine::AudioClipPtr _wrongAudioClip;
  void Start() override;
  void Update() override;
  void BuildLevel() override { RebuildLevel(); }

  void OnMazeNumberClicked(MazeNumber& mazeNumber) override;

  /// The character in the top-left cell, then the tiles one per frame, then the goal.
  void InitLevel();
  void InitGoal();
  /// Removes the cells of the maze and stops a build still going on.
  void ClearLevel();
  /// After each walk: from the last number on to the goal.
  void CheckFinished();
  void CharacterCelebrate();
  void OnCelebrationCompleted();

  // The win dialog's actions.
  void OnNextLevel() { contract.NextLevel(); }
  void OnReplay() { contract.Replay(); }
  void OnAdClosed() { contract.AdClosed(); }

  // What the level is now, for the scene and its tests.
  engine::Image* character() const { return _character.Get(); }
  engine::Image* goal() const { return _goal.Get(); }
  const MazeLayout& grid() const { return _grid; }
  int colsNum() const { return _colsNum; }
  int lastNumberClicked() const { return _lastNumberClicked; }
  /// Whether the tiles are still being laid out.
  bool IsBuilding() const;

 private:
  /// The maze's own progress record.
  const MathMazeActivityData& Record() const;
  void RebuildLevel();
  engine::Routine InitNumbers();
  /// Adds a cell as the panel's last child and places it in the grid at once.
  engine::GameObject& AddCell(const engine::Prefab& prefab);
  /// Sizes the panel to exactly the grid, so the cells keep their places while it fills up.
  void FitPanel(int cols, int rows) const;
  void SetCharacterSortingOrder(int order) const;
  /// Walks the character to the point, then runs `then`.
  void WalkCharacterTo(engine::Vec3 target, void (MathMazeManager::*then)());
  void PlayClip(const engine::AudioClipPtr& clip) const;
  /// The tile the child should tap next, while it exists.
  MazeNumber* NextTile() const;

  engine::Ref<engine::Image> _character, _goal;
  int _colsNum = 0;
  MazeLayout _grid;
  int _lastNumberClicked = 0;
  IdleHint _hint{HINT_IDLE_SECONDS};
  engine::RoutineHandle _initNumbers;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "game/activities/blocks/blocks_rules.h"
#include "game/activities/kit/activity_manager.h"
#include "game/activities/kit/feedback_bursts.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

/// Runs a level of blocks: a grid with some cells empty, and four answer grids below, of which
/// exactly one fills the gaps. The right one turns the gaps green and brings the next grid a
/// second later, taps ignored meanwhile; a wrong one wobbles. After the level's last grid the win
/// dialog opens.
class BlocksActivityManager : public ActivityManager {
 public:
  static constexpr const char* COMPLETED_BLOCK = "BlocksActivity/block_0";
  static constexpr engine::Color COMPLETED_COLOR{0, 1, 0, 1};
  static constexpr int ANSWERS = 4;
  static constexpr double NEXT_STAGE_SECONDS = 1.0;
  static constexpr float WIN_DIALOG_DELAY = 1.0f;
  static constexpr float PUZZLE_SIDE = 300;  // canvas units, whatever the grid's side
  static constexpr float ANSWER_SIDE = 170;

  BlocksActivityManager() : ActivityManager(ActivityID::BLOCKS) {}

  // Set in the scene.
  engine::Prefab fullBlockTemplate, emptyBlockTemplate;
  /// The puzzle grid and the answer slots, each slot's answer grid its first child.
  engine::Ref<engine::GameObject> puzzlePanel, solutionsPanel;
  FeedbackBursts bursts;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::AudioClipPtr _advanceSound, _clickSound;

  void BuildLevel() override;

  /// A tap on an answer slot's grid.
  void OnSolutionClicked(engine::GameObject& solution);

  // What the level is now, for the scene and its tests.
  const BlockPattern& puzzle() const { return _puzzle; }
  int side() const { return _cols; }
  int stagesLeft() const { return _currStagesNum; }
  engine::GameObject* correctSolution() const { return _correctSolutionPanel.Get(); }
  /// The answer grid of slot `index`.
  engine::GameObject* Solution(int index) const;

 private:
  void Set();
  void AddObjects();
  void InitSolutions();
  void InitSolution(engine::GameObject& solutionPanel, const BlockPattern& pattern);
  void ClearObjects();
  void ResetGame();
  engine::Routine NextStageLater();
  engine::Routine PlayHint();
  engine::GameObject& AddCell(engine::GameObject& grid, bool block);
  void PlayClip(const engine::AudioClipPtr& clip) const;

  BlockPattern _puzzle;
  int _cols = 0;
  int _currStagesNum = 0;
  bool _gamePaused = false;
  engine::Ref<engine::GameObject> _correctSolutionPanel;
  engine::RoutineHandle _nextStage;
};

}  // namespace game

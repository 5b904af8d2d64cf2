#include "game/activities/blocks/blocks_activity_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "game/activities/blocks/blocks_activity_data.h"
#include "game/activities/kit/wrong_move_cue.h"
#include "game/core/play/hint_manager.h"
#include "game/core/sound/sounds_player.h"
#include "game/effects/tween_utils.h"

namespace game {

namespace {

engine::GridLayoutGroup* GridOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::GridLayoutGroup>() : nullptr;
}

void PaintCompleted(engine::GameObject& cell, const engine::SpritePtr& sprite) {
  if (auto* image = cell.GetComponent<engine::Image>()) {
    engine::Tween::Cancel(*image);  // a cell still fading in shows its green at once
    image->sprite = sprite;
    image->color = BlocksActivityManager::COMPLETED_COLOR;
  }
}

}  // namespace

// The answer grid is the first child of its slot. A missing panel, slot or child gives nullptr,
// which callers skip.
engine::GameObject* BlocksActivityManager::Solution(int index) const {
  engine::GameObject* slots = solutionsPanel.Get();
  if (!slots || index < 0 || index >= slots->transform().childCount()) return nullptr;
  engine::Transform& slot = slots->transform().GetChild(index);
  return slot.childCount() > 0 ? &slot.GetChild(0).gameObject() : nullptr;
}

void BlocksActivityManager::BuildLevel() {
  // A next grid still on its way belongs to the level before.
  StopCoroutine(_nextStage);
  // Set must come before AddObjects, which deals a puzzle of _cols by _cols.
  Set();
  const auto* record = Record<BlocksActivityData>();
  _currStagesNum = record ? record->GetStagesInLevel() : BlocksActivityData().GetStagesInLevel();
  ClearObjects();
  AddObjects();
  _gamePaused = false;
}

void BlocksActivityManager::Set() {
  const auto* record = Record<BlocksActivityData>();
  _cols = record ? record->GetDimInLevel() : BlocksActivityData().GetDimInLevel();
  _puzzle.assign(static_cast<std::size_t>(_cols * _cols), 0);
  if (engine::GridLayoutGroup* grid = GridOf(puzzlePanel.Get())) {
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = _cols;
    // The grid keeps its overall side and the cells shrink: in level 3 the record gives 4 columns,
    // so each cell is a quarter of PUZZLE_SIDE and the puzzle has 16 values.
    const float cell = PUZZLE_SIDE / static_cast<float>(_cols);
    grid->cellSize = {cell, cell};
    grid->Rebuild();
  }
}

engine::GameObject& BlocksActivityManager::AddCell(engine::GameObject& grid, bool block) {
  return world().Instantiate(block ? fullBlockTemplate : emptyBlockTemplate, &grid.transform());
}

void BlocksActivityManager::AddObjects() {
  engine::GameObject* grid = puzzlePanel.Get();
  if (!grid || !fullBlockTemplate || !emptyBlockTemplate) return;
  _puzzle = DealBlockPuzzle(world().random(), _cols);
  for (const int value : _puzzle) {
    engine::GameObject& copy = AddCell(*grid, value == 1);
    if (value == 1) TweenUtils::TweenImageAlpha(copy.GetComponent<engine::Image>(), 0);
  }
  if (engine::GridLayoutGroup* layout = GridOf(grid)) layout->Rebuild();
  InitSolutions();
  if (Level() == 0) StartCoroutine(PlayHint());
}

void BlocksActivityManager::InitSolutions() {
  const int right = world().random().Range(0, ANSWERS);
  const std::vector<BlockPattern> wrong =
      DealWrongAnswers(world().random(), CompletingAnswer(_puzzle), ANSWERS - 1);
  _correctSolutionPanel = nullptr;
  for (int slot = 0, nextWrong = 0; slot < ANSWERS; ++slot) {
    engine::GameObject* solution = Solution(slot);
    if (!solution) continue;
    if (slot == right) {
      InitSolution(*solution, CompletingAnswer(_puzzle));
      _correctSolutionPanel = solution;
    } else if (nextWrong < static_cast<int>(wrong.size())) {
      InitSolution(*solution, wrong[static_cast<std::size_t>(nextWrong++)]);
    }
  }
}

// Uses the same column count as the puzzle, so the pattern's rows line up with it at the smaller
// or larger ANSWER_SIDE scale.
void BlocksActivityManager::InitSolution(engine::GameObject& solutionPanel,
                                         const BlockPattern& pattern) {
  engine::GridLayoutGroup* grid = GridOf(&solutionPanel);
  const float cell = ANSWER_SIDE / static_cast<float>(_cols);
  if (grid) {
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = _cols;
    grid->cellSize = {cell, cell};
  }
  for (const int value : pattern) {
    engine::GameObject& copy = AddCell(solutionPanel, value == 1);
    TweenUtils::TweenImageAlpha(copy.GetComponent<engine::Image>(), 0);
  }
  if (grid) grid->Rebuild();
}

// The loop ends only because DestroyImmediate lowers childCount at once; a delayed removal would
// keep it running forever.
void BlocksActivityManager::ClearObjects() {
  std::vector<engine::GameObject*> grids{puzzlePanel.Get()};
  for (int slot = 0; slot < ANSWERS; ++slot) grids.push_back(Solution(slot));
  for (engine::GameObject* grid : grids) {
    if (!grid) continue;
    // Removed at once, so the grid's layout and the next deal never see the old cells.
    while (grid->transform().childCount() > 0)
      world().DestroyImmediate(grid->transform().GetChild(0).gameObject());
  }
}

void BlocksActivityManager::OnSolutionClicked(engine::GameObject& solution) {
  if (_gamePaused) return;  // the right answer is on show, the next grid not yet
  if (&solution != _correctSolutionPanel.Get()) {
    PlayClip(_clickSound);
    WrongMoveCue::Wobble(solution);
    return;
  }
  _gamePaused = true;
  bursts.PlayLike(solution.transform());
  const engine::SpritePtr completed = engine::Resources::LoadSprite(world(), COMPLETED_BLOCK);
  for (engine::GameObject* grid : {puzzlePanel.Get(), &solution}) {
    if (!grid) continue;
    const int cells = std::min(grid->transform().childCount(), static_cast<int>(_puzzle.size()));
    for (int i = 0; i < cells; ++i)
      if (_puzzle[static_cast<std::size_t>(i)] == 0)
        PaintCompleted(grid->transform().GetChild(i).gameObject(), completed);
  }
  if (_currStagesNum-- == 1) {
    if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayWinSound();
    contract.ShowWin(WIN_DIALOG_DELAY);
  } else {
    _nextStage = StartCoroutine(NextStageLater());
  }
  PlayClip(_advanceSound);
  if (HintManager* hint = contract.hintManager()) hint->StopHint();
}

// Deals the next stage of the same level: unlike BuildLevel it leaves _cols and the remaining
// stage count alone.
void BlocksActivityManager::ResetGame() {
  ClearObjects();
  AddObjects();
  _gamePaused = false;
}

engine::Routine BlocksActivityManager::NextStageLater() {
  co_await engine::Wait(NEXT_STAGE_SECONDS);
  // Emptied once the wait is over, so _nextStage stands only for a grid still to come.
  _nextStage = {};
  ResetGame();
}

engine::Routine BlocksActivityManager::PlayHint() {
  co_await engine::NextFrame();  // the layouts have placed the answers
  // Read after the wait, not before it, because the answer panel may have changed or gone in that
  // frame.
  const engine::GameObject* right = _correctSolutionPanel.Get();
  if (HintManager* hint = contract.hintManager(); hint && right)
    hint->PlayClickHint(right->transform().position().xy());
}

void BlocksActivityManager::PlayClip(const engine::AudioClipPtr& clip) const {
  if (engine::AudioSource* source = _audioSource.Get()) source->PlayOneShot(clip);
}

}  // namespace game

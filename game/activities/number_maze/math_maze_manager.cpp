#include "game/activities/number_maze/math_maze_manager.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/activities/kit/wrong_move_cue.h"
#include "game/activities/number_maze/math_maze_activity_data.h"
#include "game/activities/number_maze/maze_number.h"
#include "game/core/play/hint_manager.h"
#include "game/core/progress/game_data.h"
#include "game/core/sound/sounds_player.h"

namespace game {

namespace {

constexpr engine::Vec3 CELEBRATION_AXIS{1, 1, 1};

// The image a cell shows: the image of its first child.
engine::Image* CellImage(const engine::GameObject& cell) {
  if (cell.transform().childCount() == 0) return nullptr;
  return cell.transform().GetChild(0).gameObject().GetComponent<engine::Image>();
}

}  // namespace

void MathMazeManager::Start() {
  _hint.Touch(world());
  ActivityManager::Start();
}

const MathMazeActivityData& MathMazeManager::Record() const {
  static const MathMazeActivityData fresh;  // without a record owner: what a new record holds
  const GameData* data = contract.data();
  return data ? data->RecordOf<MathMazeActivityData>(ActivityID::MATH_MAZE) : fresh;
}

std::string MathMazeManager::CharacterPicture(const MathMazeActivityData& record) {
  return "MathMaze/target_" + std::to_string(record.currCharacterIndex);
}

std::string MathMazeManager::GoalPicture(const MathMazeActivityData& record) {
  return "MathMaze/goal_" + std::to_string(record.currCharacterIndex);
}

void MathMazeManager::RebuildLevel() {
  ClearLevel();
  InitLevel();
}

void MathMazeManager::InitLevel() {
  _lastNumberClicked = Record().currentLevel - 1;
  if (mazePanel && characterTemplate) {
    _character = CellImage(AddCell(characterTemplate));
    if (engine::Image* picture = _character.Get())
      picture->sprite = engine::Resources::LoadSprite(world(), CharacterPicture(Record()));
  }
  _initNumbers = StartCoroutine(InitNumbers());
  _hint.Rearm();
}

engine::Routine MathMazeManager::InitNumbers() {
  _colsNum = Record().GetColsInLevel();
  _grid = BuildMazeLayout(Record().currentLevel, fixedRowCount, _colsNum, world().random());
  FitPanel(_grid.cols, _grid.rows);

  bool first = true;
  for (int row = 0; row < _grid.rows; ++row) {
    for (int col = 0; col < _grid.cols; ++col) {
      if (_grid.IsStart(row, col) || _grid.IsGoal(row, col)) continue;
      // One tile a frame: the maze fills up before the child's eyes.
      if (!first) {
        auto nextFrame = engine::NextFrame();
        co_await nextFrame;
      }
      first = false;
      if (!mazePanel || !numberTemplate) co_return;
      MazeNumber* tile = AddCell(numberTemplate).GetComponent<MazeNumber>();
      if (!tile) continue;
      tile->mathMazeCallbacks = this;
      tile->SetIsPartOfMaze(_grid.IsOnPath(row, col));
      tile->Set(NUMBER_PICTURES, _grid.NumberAt(row, col), row, col);
    }
  }
  SetCharacterSortingOrder(CHARACTER_SORTING_ORDER);
  InitGoal();
  _initNumbers = {};
}

void MathMazeManager::InitGoal() {
  if (!mazePanel || !goalTemplate) return;
  _goal = CellImage(AddCell(goalTemplate));
  if (engine::Image* picture = _goal.Get())
    picture->sprite = engine::Resources::LoadSprite(world(), GoalPicture(Record()));
}

bool MathMazeManager::IsBuilding() const {
  return world().routines().IsRunning(_initNumbers);
}

engine::GameObject& MathMazeManager::AddCell(const engine::Prefab& prefab) {
  engine::GameObject& cell = world().Instantiate(prefab, &mazePanel->transform());
  // Placed now rather than after this frame's updates, so a hint may point at it at once.
  if (auto* layout = mazePanel->GetComponent<engine::GridLayoutGroup>()) layout->Rebuild();
  return cell;
}

void MathMazeManager::FitPanel(int cols, int rows) const {
  engine::GameObject* panel = mazePanel.Get();
  auto* layout = panel ? panel->GetComponent<engine::GridLayoutGroup>() : nullptr;
  if (!layout) return;
  layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = cols;
  const auto span = [](int cells, float cell, float gap) {
    return static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
  };
  if (engine::RectTransform* rect = engine::RectOf(*panel))
    rect->SetSizeDelta(
        {span(cols, layout->cellSize.x, layout->spacing.x) + layout->padding.horizontal(),
         span(rows, layout->cellSize.y, layout->spacing.y) + layout->padding.vertical()});
}

void MathMazeManager::ClearLevel() {
  StopCoroutine(_initNumbers);
  _initNumbers = {};
  _character = nullptr;
  _goal = nullptr;
  engine::GameObject* panel = mazePanel.Get();
  if (!panel) return;
  // At once, so the next level's character is the panel's first child in this very frame.
  while (panel->transform().childCount() > 0)
    world().DestroyImmediate(panel->transform().GetChild(0).gameObject());
}

void MathMazeManager::SetCharacterSortingOrder(int order) const {
  const engine::Image* picture = _character.Get();
  if (!picture) return;
  // The character's own canvas, on its picture or its cell; never the panel's.
  const engine::GameObject* cell = picture->gameObject().parent();
  engine::Canvas* canvas = picture->gameObject().GetComponent<engine::Canvas>();
  if (!canvas && cell) canvas = cell->GetComponent<engine::Canvas>();
  if (canvas) canvas->sortingOrder = order;
}

void MathMazeManager::OnMazeNumberClicked(MazeNumber& mazeNumber) {
  // A tile already walked is a right answer tapped again (a quick double tap): nothing happens.
  if (mazeNumber.IsPartOfMaze() && mazeNumber.GetNumber() >= _grid.firstNumber &&
      mazeNumber.GetNumber() <= _lastNumberClicked)
    return;
  if (HintManager* hint = contract.hintManager()) hint->StopHint();
  // Past the last number every tap is wrong; so are fillers and numbers out of order.
  const bool right = mazeNumber.IsPartOfMaze() &&
                     mazeNumber.GetNumber() == _lastNumberClicked + 1 &&
                     _lastNumberClicked < _grid.lastNumber;
  if (!right) {
    PlayClip(_wrongAudioClip);
    WrongMoveCue::Wobble(mazeNumber.gameObject());
    _hint.Rearm();
    return;
  }
  const engine::Vec3 at = mazeNumber.transform().position();
  WalkCharacterTo(at, &MathMazeManager::CheckFinished);
  _lastNumberClicked = mazeNumber.GetNumber();
  if (auto* tileImage = mazeNumber.gameObject().GetComponent<engine::Image>())
    tileImage->color = RIGHT_TILE_COLOR;
  bursts.PlayLike(mazeNumber.transform());
  if (_motionAudioClip.size() > 1) PlayClip(_motionAudioClip[1]);
  // The hand comes back 4 seconds after every right tap, not only after the first hint.
  _hint.Arm(world());
}

void MathMazeManager::WalkCharacterTo(engine::Vec3 target, void (MathMazeManager::*then)()) {
  engine::Image* walker = _character.Get();
  if (!walker) return;
  // A new walk starts from wherever the last one has got to.
  engine::Tween::Cancel(*walker);
  target.z = walker->transform().position().z;
  engine::Tween::Move(*walker, target, WALK_SECONDS)
      .Ease(engine::Ease::Linear)
      .OnComplete([self = engine::Ref<MathMazeManager>(this), then] {
        if (MathMazeManager* manager = self.Get()) (manager->*then)();
      });
}

// The maze's own last number ends the path, so this holds for any row count (counting the
// columns from the level would only match a maze of three rows).
void MathMazeManager::CheckFinished() {
  if (_lastNumberClicked != _grid.lastNumber) return;
  if (const engine::Image* goalPicture = _goal.Get())
    WalkCharacterTo(goalPicture->transform().position(), &MathMazeManager::CharacterCelebrate);
}

void MathMazeManager::CharacterCelebrate() {
  if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayWinSound();
  contract.PauseTimer();
  engine::Image* walker = _character.Get();
  if (!walker) return;
  engine::Tween::RotateAround(*walker, CELEBRATION_AXIS, CELEBRATION_DEGREES,
                              CELEBRATION_LEG_SECONDS)
      .PingPong(CELEBRATION_LEGS)
      .OnComplete([self = engine::Ref<MathMazeManager>(this)] {
        if (MathMazeManager* manager = self.Get()) manager->OnCelebrationCompleted();
      });
}

void MathMazeManager::OnCelebrationCompleted() {
  SetCharacterSortingOrder(0);
  const engine::Ref<MathMazeManager> self(this);
  const auto bound = [self](void (MathMazeManager::*action)()) {
    return [self, action] {
      if (MathMazeManager* manager = self.Get()) (manager->*action)();
    };
  };
  contract.ShowWin(0, {bound(&MathMazeManager::OnNextLevel), bound(&MathMazeManager::OnReplay),
                       bound(&MathMazeManager::OnAdClosed)});
}

MazeNumber* MathMazeManager::NextTile() const {
  const engine::GameObject* panel = mazePanel.Get();
  if (!panel) return nullptr;
  for (const auto& child : panel->children()) {
    auto* tile = child->GetComponent<MazeNumber>();
    if (tile && tile->IsPartOfMaze() && tile->GetNumber() == _lastNumberClicked + 1) return tile;
  }
  return nullptr;
}

void MathMazeManager::Update() {
  if (!_hint.Due(world())) return;
  // Until the tile to tap next exists (the maze may still be filling up), the hint waits.
  const MazeNumber* next = NextTile();
  if (!next) return;
  if (HintManager* hint = contract.hintManager())
    hint->PlayClickHint(next->transform().position().xy());
  _hint.Disarm();
}

void MathMazeManager::PlayClip(const engine::AudioClipPtr& clip) const {
  if (engine::AudioSource* source = _audioSource.Get()) source->PlayOneShot(clip);
}

}  // namespace game

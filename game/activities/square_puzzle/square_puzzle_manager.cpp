#include "game/activities/square_puzzle/square_puzzle_manager.h"

#include <string>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/io/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/activities/square_puzzle/cell_handler.h"
#include "game/activities/square_puzzle/choice_image_handler.h"
#include "game/activities/square_puzzle/square_puzzle_data.h"
#include "game/activities/square_puzzle/square_puzzle_rules.h"
#include "game/core/play/hint_manager.h"
#include "game/core/sound/sounds_player.h"

namespace game {

namespace {

constexpr engine::Vec3 UNIT_SCALE{1, 1, 1};

// One entry per child in child order, null where the child lacks the component. Positions
// therefore match child indexes, and callers test each entry.
template <class T>
std::vector<T*> ChildComponents(const engine::GameObject* parent) {
  std::vector<T*> found;
  if (!parent) return found;
  for (int i = 0; i < parent->transform().childCount(); ++i)
    found.push_back(parent->transform().GetChild(i).gameObject().GetComponent<T>());
  return found;
}

engine::Image* ImageOf(const engine::GameObject* object) {
  return object ? object->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

std::vector<ChoiceImageHandler*> SquarePuzzleManager::Slots() const {
  return ChildComponents<ChoiceImageHandler>(_currChoicePanel.Get());
}

std::vector<CellHandler*> SquarePuzzleManager::Cells() const {
  return ChildComponents<CellHandler>(_currPuzzlePanel.Get());
}

void SquarePuzzleManager::SetLevel() {
  const int level = Level();
  const bool big = SquarePuzzlePieces(level) > 9;
  for (auto [board, tray, shown] : {std::tuple{puzzlePanel9, choicePanel9, !big},
                                    std::tuple{puzzlePanel16, choicePanel16, big}}) {
    if (board) board->SetActive(shown);
    if (tray) tray->SetActive(shown);
    if (shown) {
      _currPuzzlePanel = board;
      _currChoicePanel = tray;
    }
  }
  engine::GameObject* board = _currPuzzlePanel.Get();
  if (!board) return;
  // A pulse of the level before must not finish this one.
  engine::Tween::Cancel(*board);
  board->transform().localScale = UNIT_SCALE;
  if (engine::Image* whole = ImageOf(board)) {
    whole->color = engine::Color{1, 1, 1, 0};
    whole->sprite = nullptr;
  }

  const std::vector<ChoiceImageHandler*> slots = Slots();
  const std::vector<int> tray = DealSquareTray(world().random(), static_cast<int>(slots.size()));
  for (size_t s = 0; s < slots.size(); ++s) {
    ChoiceImageHandler* slot = slots[s];
    if (!slot) continue;
    slot->gameObject().SetActive(true);
    slot->SetImage(SquarePiecePath(level, tray[s]));
    slot->index = tray[s];
    slot->OnImageDragged = [this] { OnChoiceImageDragged(); };
    slot->Placed = false;
  }
  _moveToNextLevel = false;

  const std::vector<CellHandler*> cells = Cells();
  const std::vector<bool> blank =
      DrawSquareBlankCells(world().random(), level, static_cast<int>(cells.size()));
  engine::Image* empty = ImageOf(cellTemplate.Get());
  for (size_t c = 0; c < cells.size(); ++c) {
    CellHandler* cell = cells[c];
    engine::Image* image = cell ? ImageOf(&cell->gameObject()) : nullptr;
    if (!image) continue;
    cell->likeParticles = &likeParticles;
    image->SetEnabled(true);
    image->color = engine::Color{1, 1, 1, GUIDE_ALPHA};
    image->sprite = empty ? empty->sprite : nullptr;
    if (blank[c]) continue;
    for (const ChoiceImageHandler* slot : slots)
      if (slot && slot->index == cell->index) image->sprite = ImageOf(&slot->gameObject())->sprite;
  }
  if (HintManager* hint = contract.hintManager()) hint->StopHint();
  _hint.Arm(world());
}

void SquarePuzzleManager::Update() {
  engine::GameObject* board = _currPuzzlePanel.Get();
  engine::GameObject* tray = _currChoicePanel.Get();
  if (!board || !tray) return;
  const std::vector<ChoiceImageHandler*> slots = Slots();
  if (slots.empty()) return;  // a tray without slots is no puzzle, nor a won one
  bool anyInTray = false;
  for (const ChoiceImageHandler* slot : slots)
    if (slot && slot->gameObject().activeSelf()) anyInTray = true;
  if (!anyInTray && !_moveToNextLevel) {
    _moveToNextLevel = true;
    _hint.Disarm();
    ShowWholePicture();
    if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayWinSound();
    engine::Tween::Scale(*board, UNIT_SCALE * PULSE_SCALE, PULSE_SECONDS)
        .PingPong(2)
        .OnComplete([this] { FinishLevel(); });
  }
  if (anyInTray && _hint.Due(world())) PlayHint();
}

void SquarePuzzleManager::ShowWholePicture() {
  engine::GameObject* board = _currPuzzlePanel.Get();
  if (engine::Image* whole = ImageOf(board)) {
    whole->color = engine::Color::White();
    whole->sprite = engine::Resources::LoadSprite(world(), SquareWholePath(Level()));
  }
  for (CellHandler* cell : Cells())
    if (engine::Image* image = cell ? ImageOf(&cell->gameObject()) : nullptr)
      image->SetEnabled(false);
}

void SquarePuzzleManager::PlayHint() {
  _hint.Disarm();  // once per stillness: the next drag arms it again
  HintManager* hint = contract.hintManager();
  const std::vector<ChoiceImageHandler*> slots = Slots();
  // Both lists run parallel to the slots. A missing slot counts as tried and not in the tray, so
  // it is no candidate.
  std::vector<bool> inTray, tried;
  for (const ChoiceImageHandler* slot : slots) {
    inTray.push_back(slot && slot->gameObject().activeSelf());
    tried.push_back(!slot || slot->Placed);
  }
  // An index into slots, negative when there is nothing to hint.
  const int at = SquareHintSlot(inTray, tried);
  const std::vector<CellHandler*> cells = Cells();
  if (!hint || at < 0) return;
  const ChoiceImageHandler* slot = slots[static_cast<size_t>(at)];
  for (const CellHandler* cell : cells)
    if (cell && cell->index == slot->index)
      hint->PlayMoveHint(slot->transform().position().xy(), cell->transform().position().xy(),
                         HINT_MOVE_SECONDS);
}

void SquarePuzzleManager::OnChoiceImageDragged() {
  _hint.Arm(world());
  if (HintManager* hint = contract.hintManager()) hint->StopHint();
}

void SquarePuzzleManager::FinishLevel() {
  contract.ShowWin(WIN_DIALOG_DELAY);
}

void SquarePuzzleManager::OnPause() {
  // Hides the tray as a whole, so the slots keep their own flags and taken pieces stay hidden on
  // resume.
  if (engine::GameObject* tray = _currChoicePanel.Get()) tray->SetActive(false);
}

void SquarePuzzleManager::OnResume() {
  if (engine::GameObject* tray = _currChoicePanel.Get()) tray->SetActive(true);
}

}  // namespace game

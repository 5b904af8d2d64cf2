#include "game/activities/vertical_puzzle/puzzle_panel_manager.h"

#include <numeric>
#include <string>

#include "engine/core/game_object.h"
#include "engine/io/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/activities/kit/drag_piece.h"
#include "game/activities/kit/wrong_move_cue.h"
#include "game/activities/vertical_puzzle/strip_row_rules.h"
#include "game/activities/vertical_puzzle/vertical_piece_handler.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_data.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_manager.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_names.h"
#include "game/core/play/hint_manager.h"
#include "game/core/sound/sounds_player.h"

namespace game {

void PuzzlePanelManager::SetNextPuzzle() {
  const VerticalPuzzleManager* owner = activity.Get();
  const auto* record = owner ? owner->Record<VerticalPuzzleData>() : nullptr;
  const std::string name = record ? record->GetCurrentPuzzleName() : "";
  // A strip still held goes back without a win test: its row is about to be dealt again.
  if (VerticalPieceHandler* held = _draggedObject.Get()) {
    _draggedObject = nullptr;
    if (DragPiece* piece = held->piece()) piece->Cancel();
  }
  const int strips = transform().childCount();
  std::vector<int> order(static_cast<size_t>(strips));
  std::iota(order.begin(), order.end(), 0);
  ShuffleList(world().random(), order);

  const bool first = _pieces.size() < static_cast<size_t>(strips);
  if (first) {
    _pieces.clear();
    _piecesPositions.clear();
  }
  for (int i = 0; i < strips; ++i) {
    engine::GameObject& child = transform().GetChild(i).gameObject();
    auto* strip = child.GetComponent<VerticalPieceHandler>();
    if (!strip) continue;
    const int k = order[static_cast<size_t>(i)];
    if (auto* image = child.GetComponent<engine::Image>())
      image->sprite = engine::Resources::LoadSprite(world(), VerticalStripPath(name, k));
    strip->index = k;
    strip->num = i;
    strip->puzzlePanelManager = this;
    engine::Tween::Cancel(child);
    child.transform().localScale = {1, 1, 1};
    if (first) {
      _pieces.push_back(strip);
      _piecesPositions.push_back(child.transform().localPosition);
    } else {
      child.transform().localPosition = _piecesPositions[static_cast<size_t>(i)];
    }
  }
  _done = false;
  _draggedObject = nullptr;
  if (HintManager* hint = HintHand()) hint->StopHint();
  _hint.Arm(world());
  EnablePiecesDrag();
}

HintManager* PuzzlePanelManager::HintHand() const {
  const VerticalPuzzleManager* owner = activity.Get();
  return owner ? owner->contract.hintManager() : nullptr;
}

// Slots are stored in the panel's local space; dropping a strip and the hint need world positions.
// An unknown slot gives the zero vector.
engine::Vec3 PuzzlePanelManager::SlotPosition(int slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= _piecesPositions.size()) return {};
  return transform().TransformPoint(_piecesPositions[static_cast<size_t>(slot)]);
}

void PuzzlePanelManager::SetDraggedObject(VerticalPieceHandler& piece) {
  _hint.Disarm();
  _draggedObject = &piece;
  if (HintManager* hint = HintHand()) hint->StopHint();
}

void PuzzlePanelManager::ClearDraggedObject() {
  VerticalPieceHandler* held = _draggedObject.Get();
  if (!held) return;
  _draggedObject = nullptr;
  held->transform().SetPosition(SlotPosition(held->num));
  if (held->num != held->index) WrongMoveCue::Wobble(held->gameObject());
  _hint.Arm(world());
  CheckDone();
}

void PuzzlePanelManager::Update() {
  if (_draggedObject) {
    SlideNeighbours();
    return;
  }
  HintManager* hint = HintHand();
  if (hint && _hint.Due(world()) && !hint->IsPlaying()) {
    PlayHint();
    _hint.Touch(world());
  }
}

void PuzzlePanelManager::SlideNeighbours() {
  const VerticalPieceHandler* held = _draggedObject.Get();
  std::vector<RowStrip> row;
  size_t heldAt = _pieces.size();
  for (size_t i = 0; i < _pieces.size(); ++i) {
    VerticalPieceHandler* strip = _pieces[i].Get();
    if (!strip) return;
    if (strip == held) heldAt = i;
    row.push_back({strip->num, strip->transform().position().x,
                   engine::Tween::IsTweening(strip->gameObject())});
  }
  for (size_t moved : MakeRoom(row, heldAt, SLIDE_MARGIN)) {
    VerticalPieceHandler& strip = *_pieces[moved];
    strip.num = row[moved].num;
    engine::Tween::MoveLocal(strip.gameObject(), _piecesPositions[static_cast<size_t>(strip.num)],
                             SLIDE_SECONDS);
  }
  if (heldAt < row.size()) _pieces[heldAt]->num = row[heldAt].num;
}

void PuzzlePanelManager::CheckDone() {
  bool done = !_pieces.empty();
  for (const auto& strip : _pieces)
    if (!strip || strip->num != strip->index) done = false;
  _done = done;
  if (!_done) return;
  _hint.Disarm();
  if (VerticalPuzzleManager* owner = activity.Get()) owner->contract.ShowWin(WIN_DIALOG_DELAY);
  DisablePiecesDrag();
  if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayWinSound();
}

void PuzzlePanelManager::PlayHint() {
  HintManager* hint = HintHand();
  if (!hint) return;
  // The first strip, in child order, that is not yet in its own slot, moving there.
  for (const auto& strip : _pieces) {
    if (!strip || strip->num == strip->index) continue;
    hint->PlayMoveHint(strip->transform().position().xy(), SlotPosition(strip->index).xy(),
                       HINT_MOVE_SECONDS);
    return;
  }
}

void PuzzlePanelManager::EnablePiecesDrag() {
  for (const auto& strip : _pieces)
    if (strip) strip->EnableDrag();
}

void PuzzlePanelManager::DisablePiecesDrag() {
  for (const auto& strip : _pieces)
    if (strip) strip->DisableDrag();
}

}  // namespace game

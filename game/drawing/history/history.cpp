#include "game/drawing/history/history.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "game/drawing/pictures/shape_part.h"

namespace game::drawing {

void SetNodeSortingOrder(engine::GameObject* node, int order) {
  if (!node) return;
  if (auto* sprite = node->GetComponent<engine::SpriteRenderer>()) {
    sprite->sortingOrder = order;
  } else if (auto* line = node->GetComponent<engine::LineRenderer>()) {
    line->sortingOrder = order;
  }
  // A stroke's drips are drawn with it.
  for (const auto& child : node->children())
    if (auto* drip = child->GetComponent<engine::LineRenderer>()) drip->sortingOrder = order;
}

void History::AddToPool(Element element) {
  for (const auto& dropped : _pool.Add(std::move(element)))
    if (dropped) world().Destroy(*dropped);
  CheckUnDoRedoButtonsStatus();
}

void History::Apply(const Pool::Effect& effect) {
  engine::GameObject* node = effect.target.Get();
  if (!node) return;
  if (effect.type == ActionType::Color) {
    auto* part = node->GetComponent<ShapePart>();
    if (!part) return;
    part->SetColor(effect.color);
    if (effect.designOrder) {
      part->ApplyInitialSortingOrder();
    } else {
      part->SetSortingOrder(effect.sortingOrder);
    }
    return;
  }
  node->SetActive(effect.show);
  SetNodeSortingOrder(node, effect.sortingOrder);
}

void History::UnDo() {
  if (auto effect = _pool.Undo()) Apply(*effect);
  CheckUnDoRedoButtonsStatus();
}

void History::Redo() {
  if (auto effect = _pool.Redo()) Apply(*effect);
  CheckUnDoRedoButtonsStatus();
}

void History::RemoveLastElement() {
  _pool.RemoveLast();
  CheckUnDoRedoButtonsStatus();
}

void History::CleanPool() {
  _pool.Clear();
  CheckUnDoRedoButtonsStatus();
}

void History::CheckUnDoRedoButtonsStatus() {
  engine::World& world = gameObject().world();
  const auto lookUp = [&world](engine::Ref<engine::Button>& button, const char* name) {
    if (button) return;
    if (engine::GameObject* found = world.Find(name))
      button = found->GetComponent<engine::Button>();
  };
  lookUp(undoBtn, "UndoButton");
  lookUp(redoBtn, "RedoButton");
  if (!undoBtn) {
    engine::Log::Error("Undefined Undo references");
    return;
  }
  const UndoButtons status = _pool.Buttons();
  undoBtn->interactable = status.undo;
  if (redoBtn) redoBtn->interactable = status.redo;
}

}  // namespace game::drawing

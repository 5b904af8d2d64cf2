#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/drawing/history/undo_pool.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game::drawing {

/// One picture's undo history on its drawing record: every stroke, stamp and fill, with undo
/// and redo, and the undo and redo buttons kept enabled as the history allows.
class History : public engine::Component {
 public:
  using Pool = UndoPool<engine::Ref<engine::GameObject>>;
  using Element = Pool::Element;

  engine::Ref<engine::Button> undoBtn;  // found by the name "UndoButton" when missing
  engine::Ref<engine::Button> redoBtn;  // found by the name "RedoButton" when missing

  /// Records the action; undone strokes and stamps it drops are removed from the scene.
  void AddToPool(Element element);
  void UnDo();
  void Redo();
  /// Withdraws the newest action (a stroke that came to nothing).
  void RemoveLastElement();
  void CleanPool();
  const Element* GetLastElement() const { return _pool.Last(); }
  int GetPoolSize() const { return _pool.size(); }
  int GetPointer() const { return _pool.pointer(); }
  void CheckUnDoRedoButtonsStatus();

 private:
  void Apply(const Pool::Effect& effect);
  Pool _pool;
};

/// The sorting order of a stroke, stamp or part node: its sprite's, else its line's.
void SetNodeSortingOrder(engine::GameObject* node, int order);

}  // namespace game::drawing

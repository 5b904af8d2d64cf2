#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace game::drawing {

/// What one recorded action did: a stroke or stamp put into the picture (`Object`), or a part
/// filled with a colour (`Color`), with the sorting order it had afterwards.
enum class ActionType { Object = 0, Color = 1 };

template <class Target>
struct Action {
  ActionType type = ActionType::Object;
  Target target{};
  engine::Color color = engine::Color::White();
  int sortingOrder = 0;
};

/// What the scene must do to undo or redo one action.
template <class Target>
struct ActionEffect {
  ActionType type = ActionType::Object;
  Target target{};
  bool show = false;         // Object: shown again (redo) or hidden (undo)
  engine::Color color;       // Color: the colour the part fades to
  int sortingOrder = 0;      // the order the node takes
  bool designOrder = false;  // Color: back to the part's own order (no earlier fill)
};

/// The undo and redo buttons' states.
struct UndoButtons {
  bool undo = false;
  bool redo = false;
};

/// One picture's list of actions, oldest first, with the index of the last applied one. Undo
/// steps back, redo forward; a new action after some undos drops the undone ones for good.
/// `Target` names a node and compares equal for the same node.
template <class Target>
class UndoPool {
 public:
  using Element = Action<Target>;
  using Effect = ActionEffect<Target>;

  int pointer() const { return _pointer; }
  int size() const { return static_cast<int>(_pool.size()); }
  const std::vector<Element>& elements() const { return _pool; }

  /// Records the action; returns the undone strokes and stamps it drops, for the scene to remove.
  std::vector<Target> Add(Element element) {
    std::vector<Target> dropped;
    for (int i = size() - 1; i > _pointer; --i) {
      if (_pool[i].type == ActionType::Object) dropped.push_back(_pool[i].target);
      _pool.erase(_pool.begin() + i);
    }
    _pointer = size();
    _pool.push_back(std::move(element));
    return dropped;
  }

  std::optional<Effect> Undo() {
    if (_pointer < 0) return std::nullopt;
    const Element& e = _pool[_pointer];
    Effect effect{e.type, e.target, false, e.color, e.sortingOrder, false};
    if (e.type == ActionType::Color) {
      if (const Element* before = PreviousOf(e, _pointer - 1)) {
        effect.color = before->color;
        effect.sortingOrder = before->sortingOrder;
      } else {
        effect.color = engine::Color::White();
        effect.designOrder = true;
      }
    }
    --_pointer;
    return effect;
  }

  std::optional<Effect> Redo() {
    if (_pointer + 1 >= size()) return std::nullopt;
    ++_pointer;
    const Element& e = _pool[_pointer];
    return Effect{e.type, e.target, true, e.color, e.sortingOrder, false};
  }

  /// Withdraws the newest action (a stroke that came to nothing); its node is the caller's.
  void RemoveLast() {
    if (_pool.empty()) return;
    _pool.pop_back();
    if (_pointer >= size()) _pointer = size() - 1;
  }

  void Clear() {
    _pool.clear();
    _pointer = -1;
  }

  /// The newest action, applied or not.
  const Element* Last() const { return _pool.empty() ? nullptr : &_pool.back(); }

  UndoButtons Buttons() const {
    if (_pool.empty()) return {false, false};
    if (_pointer == size() - 1) return {true, false};
    return {_pointer != -1, true};
  }

 private:
  // The latest action at or before `index` of the same type on the same node.
  const Element* PreviousOf(const Element& element, int index) const {
    if (index < 0 || index >= size()) return nullptr;
    for (int i = index; i >= 0; --i) {
      if (_pool[i].type == element.type && _pool[i].target == element.target) return &_pool[i];
    }
    return nullptr;
  }

  std::vector<Element> _pool;
  int _pointer = -1;
};

}  // namespace game::drawing

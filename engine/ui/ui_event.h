#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of listeners set by the scene or by code (a button's onClick, a toggle's
/// onValueChanged). Listeners may add or remove listeners while the event runs; the change
/// applies from the next Invoke.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  /// Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    _listeners.push_back({_nextId, std::move(listener)});
    return _nextId++;
  }
  void RemoveListener(int id) {
    std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { _listeners.clear(); }
  std::size_t listenerCount() const { return _listeners.size(); }

  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = _listeners;
    for (const Entry& e : snapshot)
      if (e.listener) e.listener(args...);
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> _listeners;
  int _nextId = 1;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// Identifies one subscription to an Event, so the subscriber can leave again.
struct EventSubscription {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

/// A list of handlers raised together, the way SDK objects announce "loaded" or "closed".
/// Handlers may subscribe or unsubscribe (themselves or others) while the event is raised:
/// a handler removed during a raise is not called afterwards, one added is called next time.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventSubscription Subscribe(Handler handler) {
    const EventSubscription s{_nextId++};
    _handlers.push_back({s.id, std::move(handler)});
    return s;
  }
  void Unsubscribe(EventSubscription subscription) {
    std::erase_if(_handlers, [&](const Entry& e) { return e.id == subscription.id; });
  }
  bool IsSubscribed(EventSubscription subscription) const {
    for (const Entry& e : _handlers)
      if (e.id == subscription.id) return true;
    return false;
  }
  std::size_t Count() const { return _handlers.size(); }

  void Raise(Args... args) {
    std::vector<std::uint64_t> ids;
    ids.reserve(_handlers.size());
    for (const Entry& e : _handlers) ids.push_back(e.id);
    for (std::uint64_t id : ids) {
      for (const Entry& e : _handlers) {
        if (e.id != id) continue;
        Handler call = e.handler;  // the handler may unsubscribe itself while it runs
        call(args...);
        break;
      }
    }
  }

 private:
  struct Entry {
    std::uint64_t id;
    Handler handler;
  };
  std::vector<Entry> _handlers;
  std::uint64_t _nextId = 1;
};

}  // namespace platform

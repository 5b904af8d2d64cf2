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
    const EventSubscription s{nextId_++};
    handlers_.push_back({s.id, std::move(handler)});
    return s;
  }
  void Unsubscribe(EventSubscription subscription) {
    std::erase_if(handlers_, [&](const Entry& e) { return e.id == subscription.id; });
  }
  bool IsSubscribed(EventSubscription subscription) const {
    for (const Entry& e : handlers_)
      if (e.id == subscription.id) return true;
    return false;
  }
  std::size_t Count() const { return handlers_.size(); }

  void Raise(Args... args) {
    std::vector<std::uint64_t> ids;
    ids.reserve(handlers_.size());
    for (const Entry& e : handlers_) ids.push_back(e.id);
    for (std::uint64_t id : ids) {
      for (const Entry& e : handlers_) {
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
  std::vector<Entry> handlers_;
  std::uint64_t nextId_ = 1;
};

}  // namespace platform

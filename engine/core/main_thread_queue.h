#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Completions that arrive from other threads (an ad network, a store service) are posted here
/// and run on the main thread at the start of the next frame, before input.
class MainThreadQueue {
 public:
  void Post(std::function<void()> action);
  /// Runs everything posted so far; actions posted while draining wait for the next frame.
  void Drain();
  bool Empty() const;
  /// Called, on the posting thread, after every post: the window's frame loop, asleep in its
  /// event wait, is woken by it. Empty to stop.
  void SetWakeUp(std::function<void()> wakeUp);

 private:
  mutable std::mutex _mutex;
  std::vector<std::function<void()>> _pending;
  std::function<void()> _wakeUp;
};

}  // namespace engine

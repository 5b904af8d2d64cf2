#include "engine/core/main_thread_queue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
  // Woken under the lock, so once SetWakeUp({}) has returned no thread still calls the old one.
  std::lock_guard lock(_mutex);
  _pending.push_back(std::move(action));
  if (_wakeUp) _wakeUp();
}

void MainThreadQueue::SetWakeUp(std::function<void()> wakeUp) {
  std::lock_guard lock(_mutex);
  _wakeUp = std::move(wakeUp);
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(_mutex);
    batch.swap(_pending);
  }
  for (auto& action : batch) action();
}

bool MainThreadQueue::Empty() const {
  std::lock_guard lock(_mutex);
  return _pending.empty();
}

}  // namespace engine

#include "engine/core/main_thread_queue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
  // Woken under the lock, so once SetWakeUp({}) has returned no thread still calls the old one.
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(action));
  if (wakeUp_) wakeUp_();
}

void MainThreadQueue::SetWakeUp(std::function<void()> wakeUp) {
  std::lock_guard lock(mutex_);
  wakeUp_ = std::move(wakeUp);
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  for (auto& action : batch) action();
}

bool MainThreadQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace engine

#pragma once

#include <atomic>
#include <thread>

namespace app {

/// SIGTERM and SIGINT end the game the way closing its window does, in every mode: the frame
/// loop sees `requested()` and stops after the frame it is in, so the record is stored and the
/// settings written on the way out. The signals are taken by a thread of their own (sigwait),
/// which also wakes a window's event wait, so a sleeping still screen ends at once too.
///
/// Make it before any other thread starts: the signals are blocked in the thread that makes it,
/// and every thread started later inherits that.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  bool requested() const { return _requested.load(); }

 private:
  std::atomic<bool> _requested{false};
  std::thread _waiter;
};

}  // namespace app

// Built and run when the project is configured with GCC: exits 1 when the compiler destroys the
// temporaries of a co_await expression twice (GCC 12 does), which would free the captures of a
// lambda awaited in a timed routine while the routine still holds it.
#include <coroutine>
#include <functional>
#include <utility>

namespace {

int made = 0, destroyed = 0;

// Counts its copies, so a double destruction shows as more destructions than constructions.
struct Counted {
  Counted() { ++made; }
  Counted(const Counted&) { ++made; }
  Counted(Counted&&) noexcept { ++made; }
  ~Counted() { ++destroyed; }
};

// The shape of the engine's WaitUntil: an awaiter holding a predicate.
struct Awaiter {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) noexcept {}
  void await_resume() const noexcept {}
};

Awaiter WaitUntil(std::function<bool()> predicate) {
  return {std::move(predicate)};
}

struct Task {
  struct promise_type {
    Task get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> handle;
};

Task Routine() {
  co_await WaitUntil([counted = Counted{}] { return true; });
}

}  // namespace

int main() {
  Task task = Routine();
  task.handle.resume();
  task.handle.destroy();
  return made == destroyed ? 0 : 1;
}
